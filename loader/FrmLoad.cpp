#include "FrmLoad.h"

#include "ChangeRecorder.h"
#include "ComponentRegistry.h"
#include "DefaultsComparison.h"
#include "EditorFiller.h"
#include "EditsWriter.h"
#include "MessageBox.h"
#include "PellomarIds.h"
#include "RequiredSections.h"
#include "RulesDocument.h"
#include "RulesFileMessages.h"
#include "Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>

namespace {
// The work waits for the dialog's first paint; a dialog that is never painted (a minimised
// owner) starts it after this time all the same.
constexpr int UnpaintedStartMs = 500;
} // namespace

FrmLoad::FrmLoad(EditorPages pages, const QString &componentsDir, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_pages(std::move(pages)),
      Label1(new QLabel(this))
{
    setModal(true);
    setFixedSize(Twips::size(3855, 855));
    setAutoFillBackground(true);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Label1->setGeometry(Twips::rect(120, 120, 3615, 255));
    QPalette white = Label1->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(white);

    // Without the control the work still runs; start-up refuses to run without it anyway.
    m_status = qobject_cast<QWidget *>(
        ComponentRegistry(componentsDir)
            .createByClassName(QString::fromLatin1(PellomarIds::ClassName), this, nullptr));
    if (m_status)
        m_status->setGeometry(Twips::rect(0, 480, 3855, 375));

    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &FrmLoad::DoWork);
}

void FrmLoad::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        Activate();
}

void FrmLoad::Activate()
{
    QPalette background = palette();
    background.setColor(QPalette::Window, DoOpen ? QColor(0, 64, 0) : QColor(128, 0, 0));
    setPalette(background);
    Label1->setText(DoOpen ? tr("Zindelkor wird aufgebaut...") : tr("Hack wird gespeichert..."));
    // The work does not yield: started before the first paint, it would leave the dialog's
    // area showing the window below it until the end.
    m_awaitingPaint = true;
    Timer1.start(UnpaintedStartMs);
}

void FrmLoad::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    if (m_awaitingPaint) {
        m_awaitingPaint = false;
        Timer1.start(1);
    }
}

void FrmLoad::DoWork()
{
    Timer1.stop();
    m_awaitingPaint = false;
    m_shownPercent = -1;
    if (DoOpen)
        Load();
    else
        Save();
    hide();
}

void FrmLoad::Load()
{
    ReportProgress(1, tr("Lese .ini-Datei ein..."));
    RulesDocument read;
    if (const RulesFileError error = read.Read(FileName); error != RulesFileError::None) {
        OperationFile.reset();
        MessageBox::show(this, MessageBox::Warning,
                         RulesFileMessages::readFailed(FileName, RulesFileMessages::reason(error, FileName)));
        return;
    }
    ReportProgress(10, tr("Speicher wird zugeordnet..."));
    if (!TakeOver(read))
        return;
    EditorFiller(m_pages, reporter()).Fill();
    ReportProgress(95, tr("Standardwerte werden verglichen..."));
    DefaultsComparison(*m_pages.Changes, *m_pages.Work, *m_pages.Defaults).Compare();
    ReportProgress(100, QString());
}

// A file without the sections that the pages need is refused before anything of the
// open document is replaced.
bool FrmLoad::TakeOver(RulesDocument &read)
{
    const QString refusal = RequiredSections::RefusalReason(read.Lines(), read.Index());
    if (!refusal.isEmpty()) {
        OperationFile.reset();
        MessageBox::show(this, MessageBox::Warning, RulesFileMessages::readFailed(FileName, refusal));
        return false;
    }
    m_pages.Work->Adopt(read);
    OperationFile = m_pages.Work->Lines();
    return true;
}

void FrmLoad::Save()
{
    RulesDocument &work = *m_pages.Work;
    const QString text = EditsWriter(work, reporter()).Write();
    ReportProgress(85, tr("Schreibe .ini-Datei..."));
    // A file that could not be opened again is no save.
    const RulesFileError error = work.Lines() && work.Lines()->size() > MaxRulesLines
                                     ? RulesFileError::TooManyLines
                                     : MdlRulesINI::WriteRulesText(FileName, text);
    if (error == RulesFileError::None) {
        OperationFile = work.Lines();
        work.MarkSaved(FileName);
    } else {
        MessageBox::show(
            this, MessageBox::Warning,
            RulesFileMessages::writeFailed(FileName, RulesFileMessages::reason(error, FileName)));
        OperationFile.reset();
    }
    ReportProgress(100, QString());
}

void FrmLoad::ReportProgress(quint8 percent, const QString &text)
{
    // Saving reports every section; a step that would show the same bar and text again only
    // costs a synchronous repaint.
    const QString &shownText = text.isEmpty() ? m_shownText : text;
    const bool repeated = percent == m_shownPercent && shownText == m_shownText;
    m_shownPercent = percent;
    m_shownText = shownText;
    if (m_status && !repeated) {
        if (text.isEmpty())
            QMetaObject::invokeMethod(m_status, "RefreshBar", Q_ARG(quint8, percent));
        else
            QMetaObject::invokeMethod(m_status, "RefreshBar", Q_ARG(quint8, percent), Q_ARG(QString, text));
    }
    emit Progress(percent, text);
}

ProgressReporter FrmLoad::reporter()
{
    return [this](quint8 percent, const QString &text) { ReportProgress(percent, text); };
}
