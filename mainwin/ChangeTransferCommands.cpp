/*
 * Provides the window's two actions, export changes and apply changes, which stay disabled until
 * SetEnabled. Export asks for a file, proposing a name made from the work file, and writes the
 * work document's differences from the defaults. Apply reads a chosen change file, finds its
 * conflicts with the work document, and applies the changes only when there are none or the user
 * agrees. Both share one file dialog made on first use, and both report read or write failures in
 * a warning box.
 */
#include "ChangeTransferCommands.h"

#include "ChangesApplier.h"
#include "ChangesExport.h"
#include "FileDialog.h"
#include "MessageBox.h"
#include "RulesDocument.h"
#include "RulesFileMessages.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QStyle>
#include <QWidget>

namespace {

// More would push the question's buttons off the screen.
constexpr qsizetype ShownConflicts = 15;

// One conflict as shown in the question: its section and key, this file's value, the incoming
// value and the default.
QString conflictLine(const ChangeConflict &conflict)
{
    return ChangeTransferCommands::tr("[%1] %2: hier %3, in den Änderungen %4 (Standard: %5)")
        .arg(conflict.Section, conflict.Key, conflict.FileValue, conflict.IncomingValue,
             conflict.DefaultValue);
}

} // namespace

ChangeTransferCommands::ChangeTransferCommands(RulesDocument &work, const RulesDocument &defaults,
                                               QWidget *window)
    : QObject(window), m_work(work), m_defaults(defaults), m_window(window),
      m_export(new QAction(window->style()->standardIcon(QStyle::SP_ArrowUp), tr("Änderungen exportieren..."),
                           this)),
      m_apply(new QAction(window->style()->standardIcon(QStyle::SP_ArrowDown), tr("Änderungen übernehmen..."),
                          this))
{
    m_export->setObjectName(QStringLiteral("ExportChanges"));
    m_apply->setObjectName(QStringLiteral("ApplyChanges"));
    for (QAction *action : {m_export, m_apply}) {
        // Set explicitly: the tooltip made from the text drops its trailing dots.
        action->setToolTip(action->text());
        action->setEnabled(false);
    }
    connect(m_export, &QAction::triggered, this, &ChangeTransferCommands::Export);
    connect(m_apply, &QAction::triggered, this, &ChangeTransferCommands::Apply);
}

void ChangeTransferCommands::SetEnabled(bool enabled)
{
    m_export->setEnabled(enabled);
    m_apply->setEnabled(enabled);
}

void ChangeTransferCommands::Export()
{
    const QString path = askFile(true, tr("Änderungen exportieren"), proposedExportName());
    // An empty path ends the command with nothing written.
    if (path.isEmpty())
        return;
    if (const RulesFileError error = ChangesExport(m_work, m_defaults).Write(path);
        error != RulesFileError::None)
        MessageBox::show(m_window, MessageBox::Warning,
                         RulesFileMessages::writeFailed(path, RulesFileMessages::reason(error, path)));
}

void ChangeTransferCommands::Apply()
{
    const QString path = askFile(false, tr("Änderungen übernehmen"), QString());
    if (path.isEmpty())
        return;
    // The change file is read into a document of its own; the work document is untouched until
    // ApplyTo.
    RulesDocument changes;
    if (const RulesFileError error = changes.Read(path); error != RulesFileError::None) {
        MessageBox::show(m_window, MessageBox::Warning,
                         RulesFileMessages::readFailed(path, RulesFileMessages::reason(error, path)));
        return;
    }
    const ChangesApplier applier(changes, m_defaults);
    // Conflicts are found before anything changes, so declining the question leaves the work
    // document as it was.
    if (mayOverrule(applier.ConflictsWith(m_work)))
        applier.ApplyTo(m_work);
}

bool ChangeTransferCommands::mayOverrule(const QList<ChangeConflict> &conflicts)
{
    if (conflicts.isEmpty())
        return true;
    QStringList lines;
    // For example, with 20 conflicts the first 15 are listed, followed by the line "... und 5
    // weitere".
    for (qsizetype i = 0; i < qMin(conflicts.size(), ShownConflicts); ++i)
        lines.append(conflictLine(conflicts.at(i)));
    if (conflicts.size() > ShownConflicts)
        lines.append(tr("... und %1 weitere").arg(conflicts.size() - ShownConflicts));
    const QString question = tr("Diese Werte hat die Datei schon anders geändert:\n\n%1\n\nDie Werte der "
                                "Änderungen trotzdem übernehmen?")
                                 .arg(lines.join(u'\n'));
    // Only answer 0, the first button "Übernehmen", allows the apply; any other answer declines
    // it.
    return MessageBox::ask(m_window, question, {tr("Übernehmen"), tr("Abbrechen")}) == 0;
}

QFileDialog &ChangeTransferCommands::dialog()
{
    // Made on first use: a dialog's widgets take their time, and most sessions share no changes.
    if (!m_dialog) {
        m_dialog = new QFileDialog(m_window);
        m_dialog->setObjectName(QStringLiteral("ChangesDialog"));
        // Qt's own dialog keeps its widgets, among them the name box that askFile finds and clears
        // by its object name.
        m_dialog->setOption(QFileDialog::DontUseNativeDialog);
        m_dialog->setNameFilters(FileDialog::rulesNameFilters());
        m_dialog->setDefaultSuffix(QStringLiteral("ini"));
    }
    return *m_dialog;
}

QString ChangeTransferCommands::askFile(bool toWrite, const QString &title, const QString &proposed)
{
    // The shared dialog is set up again on each use: title, accept and file mode, a cleared name
    // box, then the work file's folder and the proposed name.
    QFileDialog &files = dialog();
    files.setWindowTitle(title);
    files.setAcceptMode(toWrite ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    files.setFileMode(toWrite ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // selectFile() ignores an empty name, so the last name would stay in the name box.
    if (auto *name = files.findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        name->clear();
    // Without a work file name, the dialog stays in the directory it last showed.
    if (!m_work.FileName().isEmpty())
        files.setDirectory(QFileInfo(m_work.FileName()).absolutePath());
    if (!proposed.isEmpty())
        files.selectFile(proposed);
    return FileDialog::exec(files);
}

QString ChangeTransferCommands::proposedExportName() const
{
    // For example a work file "rules.ini" gives "rules-Änderungen.ini", and "a.b.ini" gives
    // "a.b-Änderungen.ini", since completeBaseName drops only the last suffix.
    const QString base =
        m_work.FileName().isEmpty() ? tr("Unbenannt") : QFileInfo(m_work.FileName()).completeBaseName();
    return tr("%1-Änderungen.ini").arg(base);
}
