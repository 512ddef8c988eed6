#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

class FrmMain;

// The main window over a program folder of its own that holds the samples Defrules.ini (the
// program's defaults, which "Neu" starts from) and Newrules.ini, shown, and driven as a user does:
// toolbar buttons and tabs clicked where they are seen. Tests add their own helpers by deriving from it.
struct EditorWindow {
    QTemporaryDir dir;
    // A copy of Newrules.ini, for a test to open.
    QString workFile = dir.filePath(QStringLiteral("work.ini"));
    std::unique_ptr<FrmMain> window;

    // Every window opens at its first size, whatever an earlier test left; a restart keeps
    // where and how large the windows were left.
    enum class WindowPlaces { First, Kept };

    explicit EditorWindow(WindowPlaces places = WindowPlaces::First);
    ~EditorWindow();

    // False, and no click, when the button is not to be seen.
    bool click(int button) const;
    // Opens path through "Öffnen" and its file dialog.
    void open(const QString &path) const;
    // False, and no click, when no tab has the caption or it is not to be seen.
    bool selectTab(const QString &caption) const;
};
