#pragma once

#include <QObject>
#include <QString>

class QFileDialog;
class QWidget;
class RulesDocument;

// Which default rules the open document is compared with: the file start-up found, or one that
// "Standardwerte..." chose, remembered for the next start.
class DefaultsChoice : public QObject {
    Q_OBJECT

public:
    // programDir holds the program's own defaults; defaults is the document that a chosen file
    // replaces; window is the parent of the dialog and the messages.
    DefaultsChoice(QString programDir, RulesDocument &defaults, QWidget *window);

    // "Standardwerte..." with a path known in advance (empty: asks for it). A usable file becomes
    // the defaults and is remembered; a refused one keeps the defaults in use, with the reason.
    void Choose(const QString &FileName = QString());

    // The file whose rules the defaults document holds.
    QString InUse() const { return m_inUse; }
    void SetInUse(const QString &path);
    // Where the defaults in use come from, in words.
    QString Description() const;

signals:
    void InUseChanged();
    // A chosen file became the defaults: the open document is to be compared with it anew.
    void Chosen();

private:
    QString m_programDir;
    RulesDocument &m_defaults;
    QWidget *m_window;
    QFileDialog *m_dialog;
    QString m_inUse;
};
