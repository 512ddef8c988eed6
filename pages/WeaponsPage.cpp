/*
 * Shows the working document's weapons as a filterable list on the left and, in a scrolled sheet
 * on the right, the selected weapon's values, its warhead's values and the units that use it. The
 * list and the sheet's rows are built once; FillWeaponsPage rebuilds the WeaponCatalog from the
 * document and refills the list, and selecting a row shows that entry through showWeapon,
 * showWarhead and showUsers. Each Field ties a key's label, its box (or editable combo box) and
 * its default button together and, for Verses, records the armour part the box edits. Edits reach
 * the document with m_storing set, so followDocument refills only for changes made elsewhere,
 * while m_filling stops filling from writing back.
 */
#include "WeaponsPage.h"

#include "ArmourVerses.h"
#include "DesignFont.h"
#include "DifferenceMark.h"
#include "GameValue.h"
#include "KeyReference.h"
#include "KeyToolTip.h"
#include "PageControls.h"
#include "PageRoom.h"
#include "PictureButton.h"
#include "RulesDocument.h"
#include "SearchField.h"
#include "SheetColours.h"
#include "TabChain.h"
#include "Twips.h"
#include "WeaponKeys.h"
#include "WidgetTag.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScrollArea>

namespace {

// Layout in twips; the sheet's controls are placed relative to it.
constexpr int ListWidth = 2295;
constexpr int SearchHeight = 285;
constexpr int ListTop = 360;
constexpr int SheetLeft = 2415;
constexpr int SheetWidth = 6135;
constexpr int RowHeight = 360;
constexpr int BoxHeight = 285;
constexpr int DefaultLeft = 240;
constexpr int LabelLeft = 480;
constexpr int BoxLeft = 2040;
constexpr int BoxWidth = 1815;
constexpr int MissingLeft = 3000;
constexpr int AllValuesLeft = 4680;
constexpr int ArmourStep = 1140;
constexpr int ArmourBoxOffset = 270;
constexpr int ArmourBoxWidth = 810;
constexpr int ArmourLabelHeight = 240;
constexpr int LinkSize = 255;
// Of the width beyond the design room, the list takes this part and the sheet the rest.
constexpr qreal ListGrowth = 0.25;
// Boxes widen by this part of the sheet's extra width; each armour's column by a fifth of it.
constexpr qreal BoxGrowth = 0.5;
constexpr qreal ArmourGrowth = 0.2;

QFont boldFont()
{
    QFont bold = DesignFont::font({QStringLiteral("MS Sans Serif")});
    bold.setBold(true);
    return bold;
}

// The number before the colon in each user link, indexed by WeaponUser::Kind; onLinkActivated
// reads it back as an int.
const std::array<QString, 4> UnitKindLinks{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                           QStringLiteral("3")};

} // namespace

WeaponsPage::WeaponsPage(RulesDocument &work, const RulesDocument &defaults, QWidget *parent)
    : QWidget(parent), m_work(work), m_defaults(defaults)
{
    setObjectName(QStringLiteral("WaffenGrid"));
    setFont(DesignFont::font(DesignFont::arialMetricFamilies()));
    createList();
    createSheet();
    TabChain::Apply(this, TabChain::Stops(this), {{.columnSplit = Twips::toPixels(SheetLeft)}});
    connect(&m_work, &RulesDocument::Changed, this, &WeaponsPage::followDocument);
}

void WeaponsPage::createList()
{
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("TxtSearch"));
    SearchField::setUp(m_search);
    m_search->setGeometry(Twips::rect(0, 0, ListWidth, SearchHeight));
    connect(m_search, &QLineEdit::textChanged, this, &WeaponsPage::filterList);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("LstWeapons"));
    // The height is replaced in resizeEvent by the page's height below ListTop.
    m_list->setGeometry(Twips::rect(0, ListTop, ListWidth, 4695));
    // Every change of the current row, including those made by FillWeaponsPage and ShowWeapon,
    // shows that weapon.
    connect(m_list, &QListWidget::currentRowChanged, this, &WeaponsPage::showSelectedWeapon);
}

void WeaponsPage::createSheet()
{
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("WeaponSheetScroll"));
    m_scroll->move(Twips::point(SheetLeft, 0));
    // Created without a parent; setWidget below gives it to the scroll area.
    m_sheet = new QWidget;
    m_sheet->setObjectName(QStringLiteral("WeaponSheet"));
    m_sheet->setAutoFillBackground(true);
    SheetColours::apply(m_sheet);

    // The two buttons share their caption; each has a letter of its own for Alt.
    int top = addHeading(m_sheet, m_weaponName, m_weaponMissing, m_weaponAllValues, tr("Alle We&rte..."),
                         &m_weaponId, 120);
    m_weaponFields = new QWidget(m_sheet);
    int fieldsTop = 0;
    for (QStringView key : WeaponKeys::Weapon) {
        // Projectile and the warhead key get an editable combo box of named values and a link
        // button.
        const bool choice = key == u"Projectile" || key == WeaponKeys::WarheadKey;
        fieldsTop = addField(m_weaponFields, m_weaponValues, key, choice, fieldsTop);
    }
    // fieldsTop now holds the total height of the fields.
    m_weaponFields->setGeometry(Twips::rect(0, top, SheetWidth, fieldsTop));
    m_sheetGrowth.add(m_weaponFields, {.width = 1});
    top += fieldsTop + 120;

    top = addHeading(m_sheet, m_warheadName, m_warheadMissing, m_warheadAllValues, tr("A&lle Werte..."),
                     &m_warheadId, top);
    m_sharedBy = new QLabel(m_sheet);
    m_sharedBy->setObjectName(QStringLiteral("TxtSharedBy"));
    m_sharedBy->setWordWrap(true);
    m_sharedBy->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_sharedBy->setGeometry(Twips::rect(LabelLeft, top, SheetWidth - 2 * LabelLeft, 2 * RowHeight));
    m_sheetGrowth.add(m_sharedBy, {.width = 1});
    top += 2 * RowHeight;
    m_warheadFields = new QWidget(m_sheet);
    // The Verses armour columns come first, so the warhead's first value, which followLink
    // focuses, is the first armour box.
    fieldsTop = addVersesFields(m_warheadFields, 0);
    for (QStringView key : WeaponKeys::Warhead) {
        // Verses is already shown by the armour columns, not as a single box.
        if (key != WeaponKeys::VersesKey)
            fieldsTop = addField(m_warheadFields, m_warheadValues, key, false, fieldsTop);
    }
    m_warheadFields->setGeometry(Twips::rect(0, top, SheetWidth, fieldsTop));
    m_sheetGrowth.add(m_warheadFields, {.width = 1});
    top += fieldsTop + 120;

    m_users = new QLabel(m_sheet);
    m_users->setObjectName(QStringLiteral("TxtUsers"));
    m_users->setWordWrap(true);
    m_users->setTextFormat(Qt::RichText);
    m_users->setTextInteractionFlags(Qt::TextBrowserInteraction);
    m_users->setGeometry(Twips::rect(DefaultLeft, top, SheetWidth - 2 * DefaultLeft, 3 * RowHeight));
    m_sheetGrowth.add(m_users, {.width = 1});
    connect(m_users, &QLabel::linkActivated, this, &WeaponsPage::onLinkActivated);
    // The sheet ends after the users label's three rows; resizeEvent changes only its width.
    m_sheet->resize(Twips::rect(0, 0, SheetWidth, top + 3 * RowHeight).size());
    m_scroll->setWidget(m_sheet);
}

int WeaponsPage::addHeading(QWidget *parent, QLabel *&name, QLabel *&missing, QPushButton *&allValues,
                            const QString &caption, const QString *shownId, int top)
{
    name = new QLabel(parent);
    name->setFont(boldFont());
    name->setGeometry(Twips::rect(DefaultLeft, top, MissingLeft - DefaultLeft, BoxHeight));
    m_sheetGrowth.add(name, {.width = BoxGrowth});
    missing = new QLabel(tr("Abschnitt fehlt"), parent);
    missing->setGeometry(Twips::rect(MissingLeft, top, AllValuesLeft - MissingLeft, BoxHeight));
    m_sheetGrowth.add(missing, {.left = BoxGrowth});
    missing->hide();
    allValues = new QPushButton(caption, parent);
    // 15 twips higher and 30 taller than a box, so the button is centred on the row.
    allValues->setGeometry(
        Twips::rect(AllValuesLeft, top - 15, SheetWidth - AllValuesLeft - 120, BoxHeight + 30));
    m_sheetGrowth.add(allValues, {.left = 1});
    allValues->setToolTip(tr("Jede Zeile des Abschnitts"));
    connect(allValues, &QPushButton::clicked, this, [this, shownId] { emit AllValuesRequested(*shownId); });
    return top + RowHeight;
}

int WeaponsPage::addField(QWidget *parent, QList<Field> &fields, QStringView key, bool choice, int top)
{
    Field field;
    field.key = key.toString();
    field.label = PageControls::newRowLabel(parent, field.key + u':', LabelLeft, top, BoxHeight);
    if (choice) {
        field.choices = new QComboBox(parent);
        // NoInsert stops typed text from being added to the list; the combo's own line edit
        // becomes field.box, so both kinds of field share one text path.
        field.choices->setEditable(true);
        field.choices->setInsertPolicy(QComboBox::NoInsert);
        field.choices->setGeometry(Twips::rect(BoxLeft, top, BoxWidth, BoxHeight));
        field.box = field.choices->lineEdit();
    } else {
        field.box = new QLineEdit(parent);
        field.box->setGeometry(Twips::rect(BoxLeft, top, BoxWidth, BoxHeight));
    }
    // When there is a combo box, it carries the object name, the growth and the difference mark
    // instead of its line edit.
    QWidget *shown = field.choices ? static_cast<QWidget *>(field.choices) : field.box;
    shown->setObjectName(field.key);
    m_sheetGrowth.add(shown, {.width = BoxGrowth});
    field.defaultButton = PageControls::newDefaultButton(parent, QStringLiteral("DefBttn") + field.key,
                                                         DefaultLeft, top + (BoxHeight - 225) / 2);
    if (key == WeaponKeys::WarheadKey || key == u"Projectile")
        addLink(parent, field, top);
    fields.append(field);
    return top + RowHeight;
}

void WeaponsPage::addLink(QWidget *parent, const Field &field, int top)
{
    auto *link = new QPushButton(QStringLiteral("→"), parent);
    link->setObjectName(QStringLiteral("Link") + field.key);
    link->setGeometry(
        Twips::rect(BoxLeft + BoxWidth + 60, top + (BoxHeight - LinkSize) / 2, LinkSize, LinkSize));
    link->setToolTip(field.key == WeaponKeys::WarheadKey ? tr("Diesen Gefechtskopf zeigen")
                                                         : tr("Dieses Projektil unter \"Übrige\" zeigen"));
    // Outside the tab chain, which follows the sheet's fields.
    link->setFocusPolicy(Qt::NoFocus);
    m_sheetGrowth.add(link, {.left = BoxGrowth});
    // field is copied into the capture, since the local copy here goes out of scope; the copy
    // keeps the widget pointers.
    connect(link, &QPushButton::clicked, this, [this, field] { followLink(field); });
}

void WeaponsPage::followLink(const Field &field)
{
    // GameValue decides what counts as a name, and a value that names nothing does nothing.
    const QString named = GameValue::Text(field.box->text()).toString();
    if (GameValue::NamesNothing(named))
        return;
    // A projectile is shown on another page through SectionRequested.
    if (field.key != WeaponKeys::WarheadKey) {
        emit SectionRequested(named);
        return;
    }
    // The warhead stands below the weapon: its first value takes the cursor.
    m_scroll->ensureWidgetVisible(m_warheadFields);
    // The fields are hidden when the warhead's section is missing; focus then stays where it is.
    if (!m_warheadValues.isEmpty() && m_warheadFields->isVisible())
        m_warheadValues.first().box->setFocus(Qt::OtherFocusReason);
}

bool WeaponsPage::ShowWeapon(const QString &id)
{
    // The catalog index doubles as the list row, because FillWeaponsPage adds the weapons in
    // catalog order.
    const qsizetype row = m_catalog.IndexOf(id);
    if (row < 0)
        return false;
    // Clearing the search reruns filterList, which unhides the row before it is made current.
    if (m_list->item(int(row))->isHidden())
        m_search->clear();
    m_list->setCurrentRow(int(row));
    return true;
}

int WeaponsPage::addVersesFields(QWidget *parent, int top)
{
    PageControls::newRowLabel(parent, WeaponKeys::VersesKey.toString() + u':', LabelLeft, top, BoxHeight);
    top += RowHeight;
    for (int i = 0; i < int(WeaponKeys::Armours.size()); ++i) {
        // Each armour takes a column ArmourStep wide; armour 2, for example, starts at 240 + 2 *
        // 1140 = 2520 twips, with its box 270 twips further right.
        const int left = DefaultLeft + i * ArmourStep;
        const QString armour = WeaponKeys::Armours[i].toString();
        auto *label = new QLabel(armour, parent);
        label->setGeometry(Twips::rect(left + ArmourBoxOffset, top, ArmourBoxWidth, ArmourLabelHeight));
        // Column i moves right by i fifths of the sheet's extra width and widens by one fifth;
        // with 100 extra pixels, column 2 moves 40 and widens 20.
        const GrowingPlacement::Share column{.left = i * ArmourGrowth, .width = ArmourGrowth};
        m_sheetGrowth.add(label, column);
        Field field;
        field.key = WeaponKeys::VersesKey.toString();
        field.label = label;
        // The part of the Verses value that this box shows; showField and onFieldEdited treat a
        // negative versesPart as a whole value.
        field.versesPart = i;
        field.box = new QLineEdit(parent);
        field.box->setObjectName(QStringLiteral("Verses_") + armour);
        field.box->setGeometry(
            Twips::rect(left + ArmourBoxOffset, top + ArmourLabelHeight, ArmourBoxWidth, BoxHeight));
        m_sheetGrowth.add(field.box, column);
        field.defaultButton = PageControls::newDefaultButton(
            parent, QStringLiteral("DefBttnVerses_") + armour, left, top + ArmourLabelHeight + 30);
        // The default button moves with its column but keeps its size.
        m_sheetGrowth.add(field.defaultButton, {.left = column.left});
        m_warheadValues.append(field);
    }
    // The label row plus one row of boxes under the armour labels.
    return top + ArmourLabelHeight + RowHeight;
}

void WeaponsPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int height = event->size().height();
    const int extraWidth = PageRoom::extra(size()).width();
    // With 400 extra pixels, the list grows by 100 and the sheet side by the remaining 300.
    const int listWidth = Twips::toPixels(ListWidth) + qRound(extraWidth * ListGrowth);
    m_search->resize(listWidth, m_search->height());
    // The max with 0 keeps the size valid when the page is shorter than ListTop.
    m_list->resize(listWidth, std::max(0, height - m_list->y()));
    const int sheetLeft = Twips::toPixels(SheetLeft) + listWidth - Twips::toPixels(ListWidth);
    m_scroll->setGeometry(sheetLeft, 0, std::max(0, width() - sheetLeft), height);
    const int sheetExtra = extraWidth - (listWidth - Twips::toPixels(ListWidth));
    m_sheet->resize(Twips::toPixels(SheetWidth) + sheetExtra, m_sheet->height());
    // The sheet's controls grow only by the width the list leaves them.
    m_sheetGrowth.apply({sheetExtra, 0});
}

void WeaponsPage::FillWeaponsPage()
{
    m_catalog = WeaponCatalog::Build(m_work.Lines(), m_work.Index());
    // The shown weapon's id, looked up in the new catalog so the selection survives a refill.
    const QString selected = m_weaponId;
    {
        // Blocked so that clearing and adding rows shows no weapon from a half-built list.
        const QSignalBlocker blocker(m_list);
        m_list->clear();
        for (const WeaponEntry &weapon : m_catalog.Weapons())
            m_list->addItem(weapon.Id);
    }
    const qsizetype keep = m_catalog.IndexOf(selected);
    filterList();
    // Row 0 when the weapon is gone. setCurrentRow emits nothing for an unchanged row, hence the
    // explicit show below.
    m_list->setCurrentRow(int(keep >= 0 ? keep : 0));
    showSelectedWeapon();
}

void WeaponsPage::FocusSearch()
{
    m_search->setFocus(Qt::ShortcutFocusReason);
    m_search->selectAll();
}

void WeaponsPage::filterList()
{
    const QString text = m_search->text().trimmed();
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem *item = m_list->item(row);
        item->setHidden(!item->text().contains(text, Qt::CaseInsensitive));
    }
}

void WeaponsPage::showSelectedWeapon()
{
    const int row = m_list->currentRow();
    // No current row, such as with an empty catalog, hides the whole sheet.
    if (row < 0 || row >= m_catalog.Weapons().size()) {
        m_sheet->hide();
        return;
    }
    m_sheet->show();
    showWeapon(m_catalog.Weapons().at(row));
}

void WeaponsPage::showWeapon(const WeaponEntry &weapon)
{
    const QScopedValueRollback filling(m_filling, true);
    m_weaponId = weapon.Id;
    m_weaponName->setText(weapon.Id);
    // A weapon can be listed without a section of its own; then only its heading and the missing
    // label show.
    const bool present = m_work.Section(weapon.Id).has_value();
    m_weaponMissing->setVisible(!present);
    m_weaponAllValues->setVisible(present);
    m_weaponFields->setVisible(present);
    if (present)
        fillFields(m_weaponValues, weapon.Id);
    showWarhead(weapon.Warhead, weapon.Id);
    showUsers(weapon);
}

void WeaponsPage::showWarhead(const QString &warhead, const QString &weaponId)
{
    const QScopedValueRollback filling(m_filling, true);
    m_warheadId = warhead;
    m_warheadName->setText(warhead);
    // An empty warhead name hides the heading and the shared-by line as well.
    const bool named = !warhead.isEmpty();
    const bool present = named && m_work.Section(warhead).has_value();
    m_warheadName->setVisible(named);
    m_warheadMissing->setVisible(named && !present);
    m_warheadAllValues->setVisible(present);
    m_warheadFields->setVisible(present);
    const QStringList sharing = m_catalog.SharingWarhead(warhead, weaponId);
    m_sharedBy->setText(sharing.isEmpty() ? QString() : tr("auch von: ") + sharing.join(u", "));
    m_sharedBy->setVisible(named);
    if (present)
        fillFields(m_warheadValues, warhead);
}

void WeaponsPage::showUsers(const WeaponEntry &weapon)
{
    QStringList links;
    for (const WeaponUser &user : weapon.Users) {
        // A unit with a Name shows it with its section in brackets, as "X (Y)"; otherwise only the
        // section shows.
        const QString name = m_work.Value(user.SektionName, u"Name");
        const QString shown =
            name.isEmpty() ? user.SektionName : name + QStringLiteral(" (") + user.SektionName + u')';
        // Each link's target is kind:section, with the section and caption escaped for HTML.
        links.append(
            QStringLiteral("<a href=\"%1:%2\">%3</a>")
                .arg(UnitKindLinks[user.Kind], user.SektionName.toHtmlEscaped(), shown.toHtmlEscaped()));
    }
    m_users->setText(tr("Benutzt von: ") + links.join(QStringLiteral(", ")));
}

void WeaponsPage::fillFields(QList<Field> &fields, const QString &section)
{
    // Comparing the list's address tells the warhead fields from the weapon fields.
    const SectionKind kind = &fields == &m_warheadValues ? SectionKind::Warhead : SectionKind::Weapon;
    for (Field &field : fields) {
        // The choices are refilled on each fill, so named values new in the document appear.
        if (field.choices) {
            field.choices->clear();
            field.choices->addItems(WeaponCatalog::NamedValues(m_work.Lines(), field.key));
        }
        const QString work = m_work.Value(section, field.key);
        const QString def = m_defaults.Value(section, field.key);
        const QString explanation =
            KeyToolTip::Text(field.key, def, KeyReference::Shared().Find(kind, field.key),
                             m_defaults.KeyValue(section, field.key).Comment);
        field.label->setToolTip(explanation);
        field.box->setToolTip(explanation);
        if (field.versesPart < 0)
            showField(field, work, def);
        else
            showField(field, ArmourVerses::part(work, field.versesPart),
                      ArmourVerses::part(def, field.versesPart));
        // The old connections go first, or each fill would add another handler and an edit would
        // be stored once per earlier fill; the new lambdas bind the section shown now.
        field.box->disconnect(this);
        field.defaultButton->disconnect(this);
        connect(field.box, &QLineEdit::textChanged, this,
                [this, field, section] { onFieldEdited(field, section); });
        connect(field.defaultButton, &PictureButton::clicked, this, [this, field] { useDefault(field); });
    }
}

void WeaponsPage::showField(Field &field, const QString &value, const QString &defaultValue)
{
    field.box->setText(value);
    PageControls::setDefault(field.defaultButton, defaultValue);
    // The mark here comes from plain text comparison with the default.
    DifferenceMark::set(field.choices ? static_cast<QWidget *>(field.choices) : field.box,
                        value != defaultValue);
}

void WeaponsPage::onFieldEdited(const Field &field, const QString &section)
{
    if (m_filling)
        return;
    const QString text = field.box->text();
    // A Verses box changes only its own part: the whole value is rebuilt from the file's current
    // one with that part replaced.
    const QString value = field.versesPart < 0 ? text
                                               : ArmourVerses::withPart(m_work.Value(section, field.key),
                                                                        field.versesPart, text);
    storeValue(section, field.key, value);
    DifferenceMark::set(field.choices ? static_cast<QWidget *>(field.choices) : field.box,
                        text != WidgetTag::of(field.defaultButton));
    // Changing the shown weapon's own warhead rebuilds the catalog so the warhead half follows the
    // new name; if the weapon drops out of the catalog, the typed text is used.
    if (field.key == WeaponKeys::WarheadKey && field.versesPart < 0 && section == m_weaponId) {
        m_catalog = WeaponCatalog::Build(m_work.Lines(), m_work.Index());
        const qsizetype weapon = m_catalog.IndexOf(m_weaponId);
        showWarhead(weapon < 0 ? text : m_catalog.Weapons().at(weapon).Warhead, m_weaponId);
    }
}

void WeaponsPage::storeValue(const QString &section, const QString &key, const QString &value)
{
    const QScopedValueRollback storing(m_storing, true);
    m_work.SetValue(section, key, value);
}

void WeaponsPage::followDocument(const QString &section)
{
    // A change of everything fills the page anew as its tab shows.
    if (!m_storing && !section.isEmpty() && isVisible())
        FillWeaponsPage();
}

void WeaponsPage::useDefault(const Field &field)
{
    // Setting the text runs the box's textChanged handler, which stores the value and updates the
    // mark.
    field.box->setText(WidgetTag::of(field.defaultButton));
}

void WeaponsPage::onLinkActivated(const QString &link)
{
    // Splits "kind:section", as built in showUsers, at the first colon into the kind number and
    // the section name.
    const qsizetype colon = link.indexOf(u':');
    emit UnitChosen(link.first(colon).toInt(), link.sliced(colon + 1));
}
