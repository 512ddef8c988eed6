#pragma once

#include "GrowingPlacement.h"
#include "WeaponCatalog.h"

#include <QList>
#include <QWidget>

class RulesDocument;
class PictureButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;

// The page of the tab "Waffen": the weapons that the listed units name, and the values of the
// selected weapon and its warhead. Every user edit goes straight into the working file and
// is recorded under "Waffen"; showing a weapon writes and records nothing.
class WeaponsPage : public QWidget {
    Q_OBJECT

public:
    WeaponsPage(RulesDocument &work, const RulesDocument &defaults, QWidget *parent = nullptr);

    // Lists the working file's weapons anew, keeping the selected one where it is still named.
    void FillWeaponsPage();
    // Puts the cursor into the search field above the list.
    void FocusSearch();
    // Selects the weapon id (ignoring case), clearing a search that hides it; false when the list
    // lacks it.
    bool ShowWeapon(const QString &id);

signals:
    // A unit of "Benutzt von:" was chosen: its kind (0 buildings ... 3 aircraft) and id.
    void UnitChosen(int kind, const QString &sektionName);
    // "Alle Werte...": the table of every key line of section (the weapon's or the warhead's).
    void AllValuesRequested(const QString &section);
    // The button beside the weapon's projectile: that section is to be shown where it is edited.
    void SectionRequested(const QString &section);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // One value of a section: its key, the box that edits it and the button of its default.
    struct Field {
        QString key;
        QLineEdit *box = nullptr;
        QComboBox *choices = nullptr; // set for the drop-downs
        PictureButton *defaultButton = nullptr;
        QLabel *label = nullptr; // the caption, or a Verses part's armour
        int versesPart = -1;     // the armour of a Verses part; -1 for a whole value
    };

    void createList();
    void createSheet();
    // The section's name, "Abschnitt fehlt" and its "Alle Werte..." button (caption: its text with
    // the mnemonic), which asks for the table of the section that *shownId names.
    int addHeading(QWidget *parent, QLabel *&name, QLabel *&missing, QPushButton *&allValues,
                   const QString &caption, const QString *shownId, int top);
    int addField(QWidget *parent, QList<Field> &fields, QStringView key, bool choice, int top);
    int addVersesFields(QWidget *parent, int top);
    // The button beside the box of key that leads to the section the box names.
    void addLink(QWidget *parent, const Field &field, int top);
    void followLink(const Field &field);
    void placeSheetBelow(QWidget *above, QWidget *widget) const;

    void filterList();
    void showSelectedWeapon();
    void showWeapon(const WeaponEntry &weapon);
    void showWarhead(const QString &warhead, const QString &weaponId);
    void showUsers(const WeaponEntry &weapon);
    void fillFields(QList<Field> &fields, const QString &section);
    void showField(Field &field, const QString &value, const QString &defaultValue);

    void onFieldEdited(const Field &field, const QString &section);
    void storeValue(const QString &section, const QString &key, const QString &value);
    // An edit of the document made elsewhere shows when the page does.
    void followDocument(const QString &section);
    void useDefault(const Field &field);
    void onLinkActivated(const QString &link);

    RulesDocument &m_work;
    const RulesDocument &m_defaults;
    GrowingPlacement m_sheetGrowth; // the sheet's controls as the sheet widens
    WeaponCatalog m_catalog;
    bool m_filling = false;
    bool m_storing = false; // the document's change is the page's own edit
    QString m_weaponId;  // the weapon on the sheet
    QString m_warheadId; // its warhead as first named; empty without one

    QLineEdit *m_search = nullptr;
    QListWidget *m_list = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_sheet = nullptr;
    QLabel *m_weaponName = nullptr;
    QLabel *m_weaponMissing = nullptr;
    QPushButton *m_weaponAllValues = nullptr;
    QWidget *m_weaponFields = nullptr;
    QLabel *m_warheadName = nullptr;
    QLabel *m_warheadMissing = nullptr;
    QPushButton *m_warheadAllValues = nullptr;
    QLabel *m_sharedBy = nullptr;
    QWidget *m_warheadFields = nullptr;
    QLabel *m_users = nullptr;
    QList<Field> m_weaponValues;
    QList<Field> m_warheadValues;
};
