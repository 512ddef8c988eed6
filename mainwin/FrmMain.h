#pragma once

#include "ChangeRecorder.h"
#include "ComponentRegistry.h"
#include "EditorTab.h"
#include "RulesDocument.h"

#include <QTimer>
#include <QWidget>
#include <memory>

class _ClsChangesList;
class ChangeTransferCommands;
class DefaultsChoice;
class DocumentFiles;
class EditHistory;
class EditorTabs;
class FrmAllValues;
class FrmCheck;
class LanguageButton;
class QAction;
class QToolBar;
struct RulesFinding;

// The editor's document window: the toolbar and its commands, the tabs, and the windows beside it
// (the change list's overview, the check, "Alle Werte"); the change list follows the document.
class FrmMain : public QWidget {
    Q_OBJECT

public:
    // The toolbar's buttons by index; 5, 7, 9 and 11 are separators.
    enum Button {
        New = 1,
        Open,
        Save,
        SaveAs,
        Overview = 6,
        Close = 8,
        Defaults = 10,
        Check,
        Undo = 13,
        Redo
    };

    // programDir holds the program's own defaults, "Defrules.ini"; componentsDir the change list
    // and status bar components; defaults are the default rules in use, which "Standardwerte..."
    // replaces.
    FrmMain(QString programDir, const QString &componentsDir, RulesDocument &defaults,
            QWidget *parent = nullptr);
    ~FrmMain() override;

    // The change list, created on first use; nullptr when the component cannot be created.
    _ClsChangesList *GlobalChanges();

    QString CurrentFile() const { return m_work.FileName(); }
    // The open document.
    RulesDocument &Document() { return m_work; }
    const RulesDocument &DefaultRules() const { return m_defaults; }
    bool Ending() const { return m_ending; }

    // Loads FileName (empty: asks for it); the path that was loaded, or empty.
    QString OpenRules(const QString &FileName);
    // Saves into FileName (empty: asks for it); the path that was written, or empty.
    QString SaveRules(const QString &FileName);
    // "Öffnen" with a path known in advance (empty: asks for it, as the button does).
    void OpenCommand(const QString &FileName = QString());

    // "Standardwerte..." with a path known in advance (empty: asks for it).
    void ChooseDefaults(const QString &FileName = QString());
    // The file whose rules DefaultRules() holds, as start-up or ChooseDefaults read it.
    QString DefaultsInUse() const;
    void SetDefaultsInUse(const QString &path);

    QAction *Toolbar1Button(int index) const { return m_buttons.at(index - 1); }

    // Without progress, loading and saving run at once, without showing the load dialog.
    void setShowsProgress(bool shows);
    // Whether an open checks the file and tells the number of findings ("Prüfen"'s tooltip).
    void setChecksOnOpen(bool checks) { m_checksOnOpen = checks; }

    // "Prüfen": checks the working file and shows the window with what was found.
    void ShowCheck();
    // The check window, a tool window of the editor; nullptr until it is first shown.
    FrmCheck *CheckWindow() const { return m_frmCheck; }
    // Brings the tab where finding is edited forward, at its value.
    void ShowFinding(const RulesFinding &finding);
    // Brings the tab where key of section is edited forward: the unit or section on its page and
    // its table of every key at key (the table alone shows a key that the page has no field for).
    void ShowPlace(EditorTab tab, const QString &section, const QString &key);

public slots:
    // An overview entry was double-clicked: shows where its value is edited.
    void ShowChangeEntry(const QString &Abschnitt, const QString &Name, const QString &WerteName);

signals:
    // The program is to end now.
    void ProgramEnd();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createToolbar();
    void connectDocument();
    void connectFiles();
    void connectDefaults();
    // Brings the pages of a newly filled document forward, as every successful open does.
    void ShowOpenedDocument();
    // Shows the check window after an open, when the check finds something.
    void CheckOpenedDocument();
    // The open file checked against the defaults in use.
    QList<RulesFinding> checkWork() const;
    void showFindings(const QList<RulesFinding> &findings);
    // Tells the number of findings in "Prüfen"'s tooltip.
    void showFindingCount(const QList<RulesFinding> &findings);
    void EnableDocumentCommands();
    // Fills the pages and the overview anew from the working file, keeping what is shown.
    void ShowWorkingFileAnew();
    // The document changed: the pages follow a change of everything, the table every change.
    void DocumentChanged(const QString &section);
    void UpdateTitle();

    void Toolbar1_ButtonClick(int index);
    void Form_Resize();
    void EndTimer_Timer();
    void EndProgram();

    // "Alle Werte...": the table of section, named by heading; its edits go into the document.
    void ShowAllValues(const QString &section, const QString &heading);
    // The table follows the working file while it is shown.
    void ReloadAllValues();

    QString m_componentsDir;
    ComponentRegistry m_registry;
    _ClsChangesList *m_globalChanges = nullptr;
    QString m_globalChangesError;
    ChangeRecorder m_changes;

    RulesDocument m_work;
    RulesDocument &m_defaults;
    EditHistory *m_history = nullptr;
    EditorTabs *m_tabs = nullptr;
    DefaultsChoice *m_defaultsChoice = nullptr;
    ChangeTransferCommands *m_transfer = nullptr;
    std::unique_ptr<DocumentFiles> m_files; // goes before the document it opens and saves
    bool m_documentOpen = false;
    bool m_ending = false;
    bool m_checksOnOpen = true;

    QToolBar *Toolbar1 = nullptr;
    LanguageButton *m_language = nullptr;
    QList<QAction *> m_buttons; // button index i is m_buttons[i - 1]
    QTimer EndTimer;
    FrmCheck *m_frmCheck = nullptr;      // created on first use, then only hidden
    FrmAllValues *m_allValues = nullptr; // created on first use, then only hidden
};
