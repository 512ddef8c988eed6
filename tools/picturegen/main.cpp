#include "PictureGenerator.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

// quorvath-picturegen OUTDIR: draws the program's pictures into OUTDIR.
// Run it with QT_QPA_PLATFORM=offscreen where there is no display.
int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QTextStream errors(stderr);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        errors << "Usage: quorvath-picturegen OUTDIR\n";
        return 2;
    }
    PictureGenerator generator{QDir(arguments.at(1))};
    if (!generator.generate()) {
        errors << "Could not write: " << generator.failures().join(QStringLiteral(", ")) << '\n';
        return 1;
    }
    return 0;
}
