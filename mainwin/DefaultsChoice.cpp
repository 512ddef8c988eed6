/*
 * Keeps the non-native open dialog for rules files and the path of the defaults in use. `Choose`
 * loads a file into the shared defaults document through `DefaultsFile::Load`. Only a file that
 * loads is remembered in the settings and recorded as in use, which emits `InUseChanged`, before
 * `Chosen` is emitted. A refused file only brings a warning that names both it and the file still
 * in use.
 */
#include "DefaultsChoice.h"

#include "DefaultsFile.h"
#include "DefaultsLookup.h"
#include "FileDialog.h"
#include "MessageBox.h"

#include <QFileDialog>
#include <QFileInfo>

DefaultsChoice::DefaultsChoice(QString programDir, RulesDocument &defaults, QWidget *window)
    : QObject(window), m_programDir(std::move(programDir)), m_defaults(defaults), m_window(window),
      m_dialog(new QFileDialog(window))
{
    m_dialog->setObjectName(QStringLiteral("DefaultsDialog"));
    m_dialog->setOption(QFileDialog::DontUseNativeDialog);
    m_dialog->setWindowTitle(QStringLiteral("Datei mit den Standard-Werten"));
    m_dialog->setNameFilters(FileDialog::rulesNameFilters());
    m_dialog->setAcceptMode(QFileDialog::AcceptOpen);
    m_dialog->setFileMode(QFileDialog::ExistingFile);
    // The program's own defaults, until start-up names the file that it read.
    m_inUse = DefaultsLookup(m_programDir).ProgramDefaults();
}

void DefaultsChoice::Choose(const QString &FileName)
{
    // An empty path, from the dialog or otherwise, ends here and changes nothing.
    const QString path = FileName.isEmpty() ? FileDialog::exec(*m_dialog) : FileName;
    if (path.isEmpty())
        return;
    if (const QString reason = DefaultsFile::Load(path, m_defaults); !reason.isEmpty()) {
        MessageBox::show(
            m_window, MessageBox::Warning,
            QStringLiteral("Diese Datei kann nicht als Standardwerte dienen:\n%1\n%2\n\nEs gelten "
                           "weiter die Standard-Werte aus %3.")
                .arg(DefaultsFile::ShownPath(path), reason, DefaultsFile::ShownPath(m_inUse)));
        return;
    }
    DefaultsLookup::Remember(path);
    // Stored as an absolute path, the same form `Remember` stores.
    SetInUse(QFileInfo(path).absoluteFilePath());
    emit Chosen();
}

void DefaultsChoice::SetInUse(const QString &path)
{
    m_inUse = path;
    emit InUseChanged();
}

QString DefaultsChoice::Description() const
{
    // No description while no file is in use.
    if (m_inUse.isEmpty())
        return {};
    return DefaultsLookup(m_programDir).Description(m_inUse);
}
