#include "ScreenshotTaker.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvath"));
    // Settings of their own: the pictures show first sizes, and the user's stay as they are.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: quorvath-screenshots OUTDIR PROGRAMDIR COMPONENTSDIR\n");
        return 2;
    }
    ScreenshotTaker taker(arguments.at(1), arguments.at(2), arguments.at(3));
    if (!taker.run()) {
        std::fprintf(stderr, "%s\n", qPrintable(taker.errorText()));
        return 1;
    }
    return 0;
}
