/*
 * Chooses the defaults file for start-up and stores the user's choice under one settings key.
 * `Load` tries a `--defaults` argument alone, with no fallback. Otherwise it tries the remembered
 * file, then the program's own `Defrules.ini`. A remembered file that fails is forgotten, and the
 * `Outcome` carries a notice instead of an error.
 */
#include "DefaultsLookup.h"

#include "DefaultsFile.h"
#include "UserSettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace {

// The only settings key used here. `Remember` writes an absolute path to it and `forgetRemembered`
// removes it. Both call `sync()`, so the change reaches storage at once.
const QString RememberedKey = QStringLiteral("Standardwerte/Datei");

void forgetRemembered()
{
    QSettings settings = userSettings();
    settings.remove(RememberedKey);
    settings.sync();
}

} // namespace

DefaultsLookup::DefaultsLookup(QString programDir) : m_programDir(std::move(programDir)) {}

QString DefaultsLookup::ProgramDefaults() const
{
    return m_programDir + QStringLiteral("/Defrules.ini");
}

DefaultsLookup::Outcome DefaultsLookup::Load(const QString &argument, RulesDocument &defaults) const
{
    Outcome outcome;
    // A file given as an argument is tried alone: its failure becomes the error, and neither the
    // remembered file nor the program's file is tried.
    if (!argument.isEmpty()) {
        const QString reason = DefaultsFile::Load(argument, defaults);
        outcome.loaded = reason.isEmpty();
        outcome.path = argument;
        if (!outcome.loaded)
            outcome.error = DefaultsFile::MissingMessage(argument, reason);
        return outcome;
    }
    if (const QString remembered = Remembered(); !remembered.isEmpty()) {
        const QString reason = DefaultsFile::Load(remembered, defaults);
        if (reason.isEmpty()) {
            outcome.loaded = true;
            outcome.path = remembered;
            return outcome;
        }
        // Said once: the next start does not try it again.
        forgetRemembered();
        outcome.notice =
            QCoreApplication::translate("DefaultsLookup",
                                        "Die gewählte Datei mit den Standard-Werten lässt sich nicht mehr "
                                        "verwenden:\n%1\n%2\n\nEs gelten die Standard-Werte aus %3.")
                .arg(DefaultsFile::ShownPath(remembered), reason, DefaultsFile::ShownPath(ProgramDefaults()));
    }
    // Reached when there is no remembered file, or after it failed.
    const QString reason = DefaultsFile::Load(ProgramDefaults(), defaults);
    outcome.loaded = reason.isEmpty();
    outcome.path = ProgramDefaults();
    if (!outcome.loaded)
        outcome.error = DefaultsFile::MissingMessage(ProgramDefaults(), reason);
    return outcome;
}

QString DefaultsLookup::Description(const QString &path) const
{
    // Compares absolute paths, so different spellings that resolve to the same file both count as
    // the program's own.
    const bool sample = QFileInfo(path).absoluteFilePath() == QFileInfo(ProgramDefaults()).absoluteFilePath();
    return QCoreApplication::translate("DefaultsLookup", "Standardwerte: %1%2")
        .arg(DefaultsFile::ShownPath(path),
             sample ? QCoreApplication::translate("DefaultsLookup", " (mitgeliefertes Beispiel)")
                    : QString());
}

QString DefaultsLookup::Remembered()
{
    return userSettings().value(RememberedKey).toString();
}

void DefaultsLookup::Remember(const QString &path)
{
    QSettings settings = userSettings();
    settings.setValue(RememberedKey, QFileInfo(path).absoluteFilePath());
    settings.sync();
}
