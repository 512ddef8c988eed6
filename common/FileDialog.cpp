/*
 * Counts every call. When a file name was set in advance, exec returns it once and clears it
 * without showing the dialog; otherwise it runs the dialog and returns the first selected file, or
 * an empty text.
 */
#include "FileDialog.h"

#include <QFileDialog>

QString FileDialog::exec(QFileDialog &dialog)
{
    ++s_shownCount;
    if (s_nextFileName) {
        const QString name = *s_nextFileName;
        s_nextFileName.reset();
        return name;
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QStringList FileDialog::rulesNameFilters()
{
    return {QStringLiteral("INI-Dateien (*.ini)"), QStringLiteral("Alle Dateien (*.*)")};
}

void FileDialog::setNextFileName(const QString &fileName) { s_nextFileName = fileName; }

int FileDialog::shownCount() { return s_shownCount; }
