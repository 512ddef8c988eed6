#pragma once

#include "EditorPages.h"

#include <QFileDialog>
#include <QObject>
#include <memory>

class FrmLoad;
class RecoveryKeeper;
class RulesDocument;
class QWidget;

// The file commands of the open document: "Neu", "Öffnen", "Speichern" and "Speichern unter...",
// each asking first what is to become of unsaved edits, with the load dialog that shows their
// progress and the recovery file that keeps the edits until they are saved.
class DocumentFiles : public QObject {
    Q_OBJECT

public:
    // pages are what opening fills; window is the parent of every dialog and question.
    DocumentFiles(RulesDocument &work, EditorPages pages, QString componentsDir, QWidget *window);
    ~DocumentFiles() override;

    // Loads FileName (empty: asks for it); the path that was loaded, or empty.
    QString Open(const QString &FileName);
    // Saves into FileName (empty: asks for it); the path that was written, or empty.
    QString Save(const QString &FileName);
    // "Öffnen" with a path known in advance (empty: asks for it), offering unsaved edits of an
    // earlier session back.
    void OpenCommand(const QString &FileName = QString());
    // "Neu": the default rules in defaultsPath, untitled.
    void NewFrom(const QString &defaultsPath);
    // Saves into the current file, or into one asked for; the path written, or empty.
    QString SaveDocument(bool askName);
    // Asks, when there are unsaved edits, whether to save them; false when the user cancels
    // or saving fails.
    bool MaySetAside();

    // The open file's name as the title and questions show it; "Unbenannt" for a new one.
    QString DocumentName() const;
    // Whether an open or save is under way; the pages are filled by it, not edited.
    bool Running() const { return m_running; }
    // Without progress, loading and saving run at once, without showing the load dialog.
    void setShowsProgress(bool shows) { m_showsProgress = shows; }

signals:
    // A file was opened and its pages filled; still Running().
    void Opened();
    // Saving begins: a value still being typed is to go into the document now.
    void AboutToSave();

private:
    QString run(const QString &FileName, QFileDialog::AcceptMode mode);
    QString askFileName(QFileDialog::AcceptMode mode);
    // False when the user does not want to overwrite a file that another program changed.
    bool mayOverwrite(const QString &path);
    FrmLoad &loadDialog();

    RulesDocument &m_work;
    EditorPages m_pages;
    QString m_componentsDir;
    QWidget *m_window;
    QFileDialog *m_dialog;
    FrmLoad *m_load = nullptr; // created on first use, then only hidden
    std::unique_ptr<RecoveryKeeper> m_recovery;
    bool m_showsProgress = true;
    bool m_running = false;
};
