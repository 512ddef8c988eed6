#pragma once

#include <QSettings>

// The user's own settings file, <config>/quorvath/quorvath.ini: the one file the program stores.
inline QSettings userSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("quorvath"),
                     QStringLiteral("quorvath"));
}
