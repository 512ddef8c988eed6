#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class FrmMain;
class QLineEdit;
class QWidget;

// A mod's rules written into a temporary folder and opened in a shown main window, without
// the load dialog, compared with whatever default rules the test put in place.
class OpenedMod {
public:
    explicit OpenedMod(const QByteArray &rules);
    ~OpenedMod();

    FrmMain &window() const { return *m_window; }
    // The named page (or any child) of the window; the test stops when it is missing.
    QWidget *page(const char *name) const;

    void selectTab(const QString &caption) const;

    // Replaces the text of a box as a user does: select everything, type.
    static void type(QLineEdit *box, const QString &text);

    // The bytes that "Speichern unter..." writes into a new file.
    QByteArray saveAs() const;

private:
    QTemporaryDir m_dir;
    QString m_input;
    std::unique_ptr<FrmMain> m_window;
};
