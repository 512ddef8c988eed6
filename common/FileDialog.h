#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QFileDialog;

// Runs a configured file dialog. Tests give the next file name in advance (an empty
// name stands for a cancelled dialog) so no modal dialog blocks them.
class FileDialog {
public:
    // Shows the dialog modally; the chosen path, or an empty text when cancelled.
    static QString exec(QFileDialog &dialog);
    // The filters of every dialog that picks a rules file.
    static QStringList rulesNameFilters();

    static void setNextFileName(const QString &fileName);
    // How many dialogs were shown or answered in advance, for tests.
    static int shownCount();

private:
    static inline std::optional<QString> s_nextFileName;
    static inline int s_shownCount = 0;
};
