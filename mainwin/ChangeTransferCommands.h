#pragma once

#include "ChangeConflict.h"

#include <QList>
#include <QObject>

class QAction;
class QFileDialog;
class QWidget;
class RulesDocument;

// "Änderungen exportieren..." writes what the open document changes from the defaults into a
// change file of its own; "Änderungen übernehmen..." puts a change file's keys into the open
// document as one undo step, after asking when the document changed some of them otherwise.
class ChangeTransferCommands : public QObject {
    Q_OBJECT

public:
    ChangeTransferCommands(RulesDocument &work, const RulesDocument &defaults, QWidget *window);

    QAction *ExportAction() const { return m_export; }
    QAction *ApplyAction() const { return m_apply; }
    void SetEnabled(bool enabled);

    // Asks for the change file to write, then writes it.
    void Export();
    // Asks for the change file to read, lists its conflicts and asks, then applies it.
    void Apply();

private:
    QFileDialog &dialog();
    QString askFile(bool toWrite, const QString &title, const QString &proposed);
    bool mayOverrule(const QList<ChangeConflict> &conflicts);
    QString proposedExportName() const;

    RulesDocument &m_work;
    const RulesDocument &m_defaults;
    QWidget *m_window;
    QAction *m_export;
    QAction *m_apply;
    QFileDialog *m_dialog = nullptr; // made on first use
};
