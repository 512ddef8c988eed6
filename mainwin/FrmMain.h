#pragma once

#include "ChangeRecorder.h"
#include "ComponentRegistry.h"
#include "EditorPages.h"
#include "RulesDocument.h"
#include "UnitKind.h"

#include <QFileDialog>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class _ClsChangesList;
class ChangeTransferCommands;
class CtlUnitGrid;
class EditHistory;
class FrmAllValues;
class FrmCheck;
class FrmLoad;
class GeneralPage;
class LandPage;
class OtherSectionsPage;
class RecoveryKeeper;
class QAction;
class QFrame;
class QTabBar;
class QToolBar;
class TiberiumPage;
class WeaponsPage;
struct RulesFinding;

// The editor's document window: toolbar commands, the tab strip with its eight pages,
// the change list and the recording of the pages' edits.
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

    // "Standardwerte..." with a path known in advance (empty: asks for it). A usable file
    // becomes the defaults, is remembered for the next start and the open document is
    // compared with it anew; a refused one keeps the defaults in use, with the reason.
    void ChooseDefaults(const QString &FileName = QString());

    // The file whose rules Defaults() holds, as start-up or ChooseDefaults read it.
    QString DefaultsInUse() const { return m_defaultsInUse; }
    void SetDefaultsInUse(const QString &path);

    QAction *Toolbar1Button(int index) const { return m_buttons.at(index - 1); }

    // Without progress, loading and saving run at once, without showing the load dialog.
    void setShowsProgress(bool shows) { m_showsProgress = shows; }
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
    void createPages();
    // Ctrl+Tab and Ctrl+PgDn bring the next page forward, Ctrl+Shift+Tab and Ctrl+PgUp the one before.
    void createPageKeys();
    void connectRecording();
    void connectDocument();
    EditorPages editorPages();
    FrmLoad &loadDialog();
    void runLoadDialog(FrmLoad &load);
    // Opens or saves FileName, or a name asked for, through the load dialog. Nothing is
    // recorded meanwhile, not even the opened document's first display. The name used, or
    // "" when none was given or the operation failed.
    QString runFileOperation(const QString &FileName, QFileDialog::AcceptMode mode);
    QString askFileName(QFileDialog::AcceptMode mode);
    // Brings the pages of a newly filled document forward, as every successful open does.
    void ShowOpenedDocument();
    // Shows the check window after an open, when the check finds something.
    void CheckOpenedDocument();
    void showFindings(const QList<RulesFinding> &findings);
    // Tells the number of findings in "Prüfen"'s tooltip.
    void showFindingCount(const QList<RulesFinding> &findings);
    // Stores an edit of the "Alle Werte" table of section where its page would.
    std::function<void(const QString &, const QString &)> valueSetter(EditorTab tab, const QString &section);
    CtlUnitGrid *unitGrid(UnitKind kind) const;
    // The grid edited on tab, or nullptr for a tab that is no unit page.
    CtlUnitGrid *unitGridOn(EditorTab tab) const;
    void connectUnitCopies();
    // "Hinzufügen": asks for the id and name of a copy of unit Sektion and adds it to the file.
    void AddUnitCopy(CtlUnitGrid *grid, const QString &listSection, const QString &Sektion,
                     const QString &UnitName);
    QString defaultsDescription() const;
    void EnableDocumentCommands();
    // Fills the pages and the overview anew from the working file, keeping what is shown.
    void ShowWorkingFileAnew();
    // The document changed: the pages follow a change of everything, the table every change.
    void DocumentChanged(const QString &section);
    // What the pages show, kept across a refill: the category, each value grid's first row in
    // view and each unit page's unit.
    struct ShownPlaces {
        int category = 0;
        std::array<int, 5> firstRows{};
        std::array<QString, 4> units;
    };
    ShownPlaces shownPlaces() const;
    void showPlacesAgain(const ShownPlaces &places);
    void UpdateTitle();
    // The open file's name as the title and questions show it; "Unbenannt" for a new one.
    QString documentName() const;
    // Ctrl+F: the cursor into the search field of the page shown.
    void FocusSearch();
    // Asks, when there are unsaved edits, whether to save them; false when the user cancels
    // or saving fails.
    bool MaySetDocumentAside();
    // Saves into the current file, or into one asked for; the path written, or empty.
    QString SaveDocument(bool askName);
    // False when the user does not want to overwrite a file that another program changed.
    bool MayOverwrite(const QString &path);

    void Toolbar1_ButtonClick(int index);
    void TabMain_Click();
    void Form_Resize();
    void resizeHeights(int H);
    void resizeWidths(int W);
    void placeTabBody();
    void EndTimer_Timer();
    void EndProgram();

    // Puts the change list's entries of key in section in step with the document, as the comparison
    // with the defaults gives them; a new name renames entries, so it compares the whole file.
    void RecordDocumentEdit(const QString &section, const QString &key);
    void RecordGridEdit(const QString &Abschnitt, const QString &Name, const QString &Item,
                        const QString &Value, const QString &DefaultValue);
    void UnitGrid_ActBuildingProp(const QString &Unit, const QString &Item, const QString &Value);
    // Opens the tab of a unit's kind (0 buildings ... 3 aircraft) with the unit on its page.
    void ShowUnitOfKind(int kind, const QString &SektionName);
    void connectAllValues();
    // "Alle Werte...": the table of section, named by heading; setter stores its edits.
    void ShowAllValues(const QString &section, const QString &heading,
                       const std::function<void(const QString &, const QString &)> &setter);
    // The table follows the working file while it is shown.
    void ReloadAllValues();

    QString m_programDir;
    QString m_componentsDir;
    ComponentRegistry m_registry;
    _ClsChangesList *m_globalChanges = nullptr;
    QString m_globalChangesError;
    ChangeRecorder m_changes;

    RulesDocument m_work;
    std::unique_ptr<RecoveryKeeper> m_recovery; // goes before the document it watches
    RulesDocument &m_defaults;
    EditHistory *m_history = nullptr;
    ChangeTransferCommands *m_transfer = nullptr;
    QString m_defaultsInUse;
    bool m_documentOpen = false;
    bool m_trackChanges = false;
    bool m_ending = false;
    bool m_showsProgress = true;
    bool m_checksOnOpen = true;

    QToolBar *Toolbar1 = nullptr;
    QList<QAction *> m_buttons; // button index i is m_buttons[i - 1]
    QTabBar *TabMain = nullptr;
    QFrame *m_tabBody = nullptr; // the tab strip's body, below its tabs
    GeneralPage *AlgGrid = nullptr;
    TiberiumPage *TiberiumGrid = nullptr;
    CtlUnitGrid *BuildingGrid = nullptr;
    CtlUnitGrid *UnitGrid = nullptr;
    CtlUnitGrid *InfantryGrid = nullptr;
    CtlUnitGrid *AircraftGrid = nullptr;
    WeaponsPage *WaffenGrid = nullptr;
    LandPage *LandGrid = nullptr;
    OtherSectionsPage *OtherGrid = nullptr;
    QFileDialog *CommDlg = nullptr;
    QFileDialog *m_defaultsDialog = nullptr;
    QTimer EndTimer;
    FrmLoad *m_frmLoad = nullptr;        // created on first use, then only hidden
    FrmCheck *m_frmCheck = nullptr;      // created on first use, then only hidden
    FrmAllValues *m_allValues = nullptr; // created on first use, then only hidden
};
