/*
 * `Open` and `Save` both go through `run`, which asks for a path when none is given and hands it
 * to a `FrmLoad` created on first use. `FrmLoad` runs the open or save with or without its dialog.
 * Success is read from whether `OperationFile` holds a value. `SaveDocument` and `MaySetAside`
 * build the commands on top: ask for a name when needed, check for outside changes, then save. The
 * recovery keeper is offered after an explicit open and told to discard when edits are thrown
 * away.
 */
#include "DocumentFiles.h"

#include "FileDialog.h"
#include "FrmLoad.h"
#include "MessageBox.h"
#include "RecoveryKeeper.h"
#include "RulesDocument.h"

#include <QFileInfo>
#include <QLineEdit>

DocumentFiles::DocumentFiles(RulesDocument &work, EditorPages pages, QString componentsDir, QWidget *window)
    : m_work(work), m_pages(std::move(pages)), m_componentsDir(std::move(componentsDir)), m_window(window),
      m_dialog(new QFileDialog(window)),
      m_recovery(std::make_unique<RecoveryKeeper>(work, window, RecoveryKeeper::DefaultFolder()))
{
    m_dialog->setObjectName(QStringLiteral("CommDlg"));
    m_dialog->setOption(QFileDialog::DontUseNativeDialog);
    m_dialog->setWindowTitle(QStringLiteral("Rules.ini - Datei"));
    m_dialog->setNameFilters(FileDialog::rulesNameFilters());
    m_dialog->setDefaultSuffix(QStringLiteral("ini"));
}

DocumentFiles::~DocumentFiles() = default;

QString DocumentFiles::Open(const QString &FileName)
{
    return run(FileName, QFileDialog::AcceptOpen);
}

QString DocumentFiles::Save(const QString &FileName)
{
    return run(FileName, QFileDialog::AcceptSave);
}

void DocumentFiles::OpenCommand(const QString &FileName)
{
    if (!Open(FileName).isEmpty())
        m_recovery->OfferRecovery();
}

// `Open` rather than `OpenCommand`, so no recovery is offered. Clearing the name afterwards makes
// the next save ask for one.
void DocumentFiles::NewFrom(const QString &defaultsPath)
{
    // A new mod starts without a difference from the defaults.
    if (!Open(defaultsPath).isEmpty())
        m_work.SetFileName(QString());
}

// `m_running` is set around the load so that code reacting to the filled pages can tell them from
// user edits.
QString DocumentFiles::run(const QString &FileName, QFileDialog::AcceptMode mode)
{
    const bool open = mode == QFileDialog::AcceptOpen;
    const QString path = FileName.isEmpty() ? askFileName(mode) : FileName;
    if (path.isEmpty())
        return {};
    FrmLoad &load = loadDialog();
    load.FileName = path;
    load.DoOpen = open;
    m_running = true;
    if (m_showsProgress)
        load.exec();
    else
        load.DoWork();
    // A value in `OperationFile` marks success for opening and saving alike.
    const bool done = load.OperationFile.has_value();
    // Emitted before `m_running` is reset, so handlers of `Opened` still see `Running()` as true.
    if (done && open)
        emit Opened();
    m_running = false;
    return done ? path : QString();
}

FrmLoad &DocumentFiles::loadDialog()
{
    if (!m_load) {
        m_load = new FrmLoad(m_pages, m_componentsDir, m_window);
        m_load->setObjectName(QStringLiteral("FrmLoad"));
    }
    return *m_load;
}

QString DocumentFiles::askFileName(QFileDialog::AcceptMode mode)
{
    m_dialog->setAcceptMode(mode);
    // The dialog is shared by open and save, so both modes are reset each time. `ExistingFile`
    // lets an open choose only a file that exists.
    m_dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // selectFile() ignores an empty name, so the last name would stay in the name box.
    if (auto *name = m_dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        name->clear();
    // Saving under another name starts from the open file: its folder, its name.
    if (const QString current = m_work.FileName(); mode == QFileDialog::AcceptSave && !current.isEmpty()) {
        m_dialog->setDirectory(QFileInfo(current).absolutePath());
        m_dialog->selectFile(QFileInfo(current).fileName());
    }
    return FileDialog::exec(*m_dialog);
}

QString DocumentFiles::DocumentName() const
{
    return m_work.FileName().isEmpty() ? QStringLiteral("Unbenannt") : QFileInfo(m_work.FileName()).fileName();
}

bool DocumentFiles::MaySetAside()
{
    if (!m_work.IsModified())
        return true;
    // Button 0 saves, 1 discards, and anything else, including closing the question, cancels.
    switch (MessageBox::ask(
        m_window, QStringLiteral("Die Änderungen an %1 speichern?").arg(DocumentName()),
        {QStringLiteral("Speichern"), QStringLiteral("Verwerfen"), QStringLiteral("Abbrechen")})) {
    case 0:
        // A cancelled name dialog, a refused overwrite or a failed save all return an empty path,
        // which keeps the document in place.
        return !SaveDocument(false).isEmpty();
    case 1:
        m_recovery->Discard();
        return true;
    default:
        return false;
    }
}

QString DocumentFiles::SaveDocument(bool askName)
{
    // Emitted before the path is decided, so a value still being typed is already in the document
    // when it is saved.
    emit AboutToSave();
    // Restored edits of a file changed since are not to overwrite that change unasked.
    const QString path = askName || m_work.FileName().isEmpty() || m_recovery->NeedsNewName()
                             ? askFileName(QFileDialog::AcceptSave)
                             : m_work.FileName();
    if (path.isEmpty() || !mayOverwrite(path))
        return {};
    return Save(path);
}

bool DocumentFiles::mayOverwrite(const QString &path)
{
    // Asks only when the target is the open file itself and its stamp reports a change on disk. A
    // new name or an untitled document never asks.
    if (m_work.FileName().isEmpty() || QFileInfo(path) != QFileInfo(m_work.FileName()) ||
        !m_work.Stamp().changedOnDisk(path))
        return true;
    // "Ja" is button 0, so only that choice allows the overwrite.
    return MessageBox::ask(
               m_window,
               QStringLiteral("Die Datei %1 wurde außerhalb von Zindelkor geändert. Trotzdem überschreiben?")
                   .arg(DocumentName()),
               {QStringLiteral("Ja"), QStringLiteral("Nein")}) == 0;
}
