/*
 * Builds every control of the unit property page once, in the constructor: the header, the general
 * fields, and for each of kinds 1 to 4 a value group and a check group whose fields each get a
 * default button. ShowUnit turns off edit reporting and resets the general fields and the current
 * kind's fields to their built-in defaults. It then fills them from the unit's key lists, marks
 * the fields that differ, and turns reporting back on. Later user changes pass through fieldEdited
 * and leave as FieldEdited signals. The prerequisite list mirrors the encoded string
 * m_prerequisiteValue through PrerequisiteCodec. Deploy building changes emit ActBuildingProp
 * pairs, and m_growth repositions controls whenever the page widens.
 */
#include "UnitPropertyPage.h"

#include "ChoiceBox.h"
#include "DesignFont.h"
#include "DifferenceMark.h"
#include "FrmSelBuilding.h"
#include "GameValue.h"
#include "KeyReference.h"
#include "KeyToolTip.h"
#include "NumberFieldMark.h"
#include "PicturePaths.h"
#include "PrerequisiteCodec.h"
#include "SharpPicture.h"
#include "SheetColours.h"
#include "TabChain.h"
#include "Twips.h"
#include "TypeSelection.h"
#include "UnitDefaultButton.h"
#include "UnitValueType.h"
#include "UpperCase.h"
#include "WeaponKeys.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

namespace {

// Written for an empty prerequisite list or a missing deploy building; undeployOldBuilding
// compares the field's text against this exact word.
const QString None = QStringLiteral("none");
// The building-side key sent with ActBuildingProp when a deploy building is linked or unlinked.
const QString UndeploysInto = QStringLiteral("UndeploysInto");
// The check box property that keeps the spelling of the value that the unit's line holds.
constexpr const char *LineSpelling = "lineSpelling";
// Item data of the single "none" entry that stands for an empty list.
constexpr int PlaceholderRole = Qt::UserRole + 1;

// Heights and the default button's square side, in twips like every design coordinate here; Twips
// turns them into pixels.
constexpr int ButtonSize = 255;
constexpr int TextHeight = 285;
constexpr int ChoiceHeight = 315;
constexpr int CheckHeight = 240;
constexpr int ListHeight = 840;
// The page's bands from the top: the header, the general values in two columns, the kind's
// values in two columns, and the check boxes.
constexpr int GeneralValuesTop = 1200;
constexpr int KindValuesTop = 3000;
constexpr int ChecksTop = 4440;
// Controls from here rightwards form the right column.
constexpr int RightColumn = 3400;

// Indexed by kind 1 to 4; the empty first entry lets at(kind) work without an offset. Value groups
// get the suffix 2 and check groups the suffix 1.
const QStringList GroupNames = {"", "UnitShape", "BuildingShape", "InfantryShape", "AircraftShape"};

// The prerequisite field is entry 22 of the general table, and m_general is built in table order,
// so m_general.at(22) is the same field.
const QString &prerequisiteKey()
{
    return UnitFieldTable::General().at(22).Key;
}

bool isPlaceholder(const QListWidgetItem *item)
{
    // Real entries never set PlaceholderRole, so toBool() gives false for them.
    return item->data(PlaceholderRole).toBool();
}

QPushButton *smallButton(const char *caption, int left, int top, QWidget *container, const char *name)
{
    auto *button = new QPushButton(QString::fromLatin1(caption), container);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(Twips::rect(left, top, ButtonSize, ButtonSize));
    return button;
}

} // namespace

UnitPropertyPage::UnitPropertyPage(const UnitGridLists &lists, QWidget *parent)
    : QWidget(parent), m_lists(lists)
{
    setObjectName(QStringLiteral("PropSubShape"));
    // The height is fixed and only the width may grow, so resizeEvent passes a zero height change
    // to m_growth.
    setFixedHeight(Twips::toPixels(PageHeight));
    setMinimumWidth(Twips::toPixels(PageWidth));
    resize(Twips::size(PageWidth, PageHeight));
    setAutoFillBackground(true);
    SheetColours::apply(this);

    // Order matters: building the general fields sets m_techLevel and m_deployBuilding, which the
    // connect and event filter below depend on.
    createHeader();
    for (const UnitFieldDesign &design : UnitFieldTable::General())
        m_general.push_back(createField(design, this, QString()));
    createKindGroups();

    connect(m_techLevelCheck, &QCheckBox::toggled, this, &UnitPropertyPage::onTechLevelChecked);
    // Stays disabled until the check box is ticked; after that onTechLevelChecked and
    // syncTechLevelCheck keep the two in step.
    m_techLevel->setEnabled(false);
    m_techLevel->installEventFilter(this);

    // Kind 0 hides every group, so the reset below touches only the general fields. With
    // m_editEnabled still false, ReadPrerequisites fills the list without marking or reporting.
    SetKind(0);
    ResetUnitPage();
    ReadPrerequisites();
    // The tab chain gets the three band tops, each paired with the right column's x position in
    // pixels.
    const int split = Twips::toPixels(RightColumn);
    TabChain::Apply(this, TabChain::Stops(this),
                    {{Twips::toPixels(GeneralValuesTop), split},
                     {Twips::toPixels(KindValuesTop), split},
                     {Twips::toPixels(ChecksTop), split},
                     {}});
}

void UnitPropertyPage::createHeader()
{
    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("Image1"));
    m_image->setGeometry(Twips::rect(240, 120, 1005, 765));
    m_image->setPixmap(SharpPicture::load(QString::fromLatin1(PicturePaths::UnitPageInitial)));

    m_unitName = new QLabel(tr("(Einheit)"), this);
    m_unitName->setObjectName(QStringLiteral("TxtUnitName"));
    m_unitName->setGeometry(Twips::rect(2040, 240, 4455, 375));
    QFont bold = DesignFont::font({QStringLiteral("MS Sans Serif")});
    bold.setBold(true);
    m_unitName->setFont(bold);
    m_unitName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Only the name grows with extra width; the all-values button moves right by the whole extra
    // width instead.
    m_growth.add(m_unitName, {.width = 1});

    m_newUnit = new QLabel(tr("Neue Einheit"), this);
    m_newUnit->setObjectName(QStringLiteral("NewUnitMark"));
    m_newUnit->setToolTip(tr("Die Standardwerte kennen diese Einheit nicht."));
    m_newUnit->setAlignment(Qt::AlignCenter);
    // Sized once from its text plus a small margin, so showNewUnitMark can clamp its position
    // against the page's right edge.
    m_newUnit->resize(m_newUnit->sizeHint() + QSize(8, 2));
    DifferenceMark::set(m_newUnit, true);
    m_newUnit->hide();

    m_techLevelCheck = new QCheckBox(tr("Baubar (Techniklevel >0)"), this);
    m_techLevelCheck->setObjectName(QStringLiteral("Check1"));
    m_techLevelCheck->setGeometry(Twips::rect(2040, 600, 2895, CheckHeight));

    auto *allValues = new QPushButton(tr("Alle We&rte..."), this);
    allValues->setObjectName(QStringLiteral("CmdAllValues"));
    allValues->setToolTip(tr("Jede Zeile des Abschnitts der Einheit"));
    allValues->setGeometry(Twips::rect(5040, 555, 1455, 330));
    m_growth.add(allValues, {.left = 1});
    // The button does nothing until a unit has been shown.
    connect(allValues, &QPushButton::clicked, this, [this] {
        if (m_unitShown)
            emit AllValuesRequested();
    });
}

void UnitPropertyPage::createKindGroups()
{
    // Kinds run from 1 to 4; slot 0 of the group arrays stays null and m_kindFields[0] stays
    // empty.
    for (int kind = 1; kind <= 4; ++kind) {
        auto *values = new QWidget(this);
        values->setObjectName(GroupNames.at(kind) + u'2');
        values->setGeometry(Twips::rect(120, KindValuesTop, 6495, 1440));
        auto *checks = new QWidget(this);
        checks->setObjectName(GroupNames.at(kind) + u'1');
        checks->setGeometry(Twips::rect(120, 7560, 6495, 1215));
        // The groups are wider than their fields; beneath the general fields their empty
        // parts leave the clicks to the prerequisite list and its buttons.
        values->lower();
        // Both groups are lowered beneath the general fields, so the general fields keep their
        // clicks.
        checks->lower();
        m_growth.add(values, {.width = 1});
        m_growth.add(checks, {.width = 1});
        m_valueGroups.at(kind) = values;
        m_checkGroups.at(kind) = checks;

        // The prefix keeps object names unique across kinds, since kind tables can reuse design
        // numbers.
        const UnitKind unitKind = TypeSelection::kindOf(kind);
        for (const UnitFieldDesign &design : UnitFieldTable::OfKind(unitKind)) {
            QWidget *container = design.Kind == UnitFieldDesign::Check ? checks : values;
            m_kindFields.at(kind).push_back(createField(design, container, UnitFieldTable::Prefix(unitKind)));
        }
    }
}

UnitPropertyPage::Field UnitPropertyPage::createField(const UnitFieldDesign &design, QWidget *container,
                                                      const QString &prefix)
{
    // A Field is copied by value into lambdas. Every copy holds the same widget pointers, so all
    // copies refer to the same controls.
    Field field;
    field.Design = &design;
    field.DefBttn = new UnitDefaultButton(container);
    field.DefBttn->setObjectName(prefix + QStringLiteral("DefBttn(%1)").arg(design.Number));
    field.DefBttn->setGeometry(Twips::rect(design.ButtonLeft, design.Top, ButtonSize, ButtonSize));
    // Default buttons keep their size; they only shift when they sit in the right column.
    growWithPage(field.DefBttn, design.ButtonLeft, false);

    switch (design.Kind) {
    case UnitFieldDesign::Check:
        createCheckControl(field, container, prefix);
        // A check box carries its own caption, so its tooltip explains the key.
        field.Explained = field.Check;
        break;
    case UnitFieldDesign::Choice:
        field.Explained = createCaption(design, container, prefix);
        createChoiceControl(field, container, prefix);
        break;
    case UnitFieldDesign::Prerequisites:
        field.Explained = createCaption(design, container, prefix);
        // The list and its buttons stay outside the Field; fieldValue and fieldControl reach them
        // through m_prerequisites and m_prerequisiteValue.
        createPrerequisiteControls(container);
        break;
    case UnitFieldDesign::Text:
    case UnitFieldDesign::DeployBuilding:
        field.Explained = createCaption(design, container, prefix);
        createTextControl(field, container, prefix);
        break;
    }
    // This copy is taken after the switch, so it holds every control pointer. Copies captured
    // inside the create functions only hold what was set before them.
    connect(field.DefBttn, &UnitDefaultButton::clicked, this, [this, field] { onDefaultClicked(field); });
    return field;
}

QLabel *UnitPropertyPage::createCaption(const UnitFieldDesign &design, QWidget *container,
                                        const QString &prefix)
{
    auto *label = new QLabel(design.ShownCaption(), container);
    label->setObjectName(prefix + QStringLiteral("Label(%1)").arg(design.Number));
    label->setGeometry(Twips::rect(design.CaptionLeft, design.Top, design.CaptionWidth, TextHeight));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    growWithPage(label, design.CaptionLeft, false);
    return label;
}

void UnitPropertyPage::createTextControl(Field &field, QWidget *container, const QString &prefix)
{
    const UnitFieldDesign &design = *field.Design;
    field.Text = new QLineEdit(container);
    field.Text->setObjectName(prefix + QStringLiteral("Value(%1)").arg(design.Number));
    // The box uses ValueTop, so it can sit on its own row while the caption stays on design.Top.
    field.Text->setGeometry(Twips::rect(design.ValueLeft, design.ValueTop, design.ValueWidth, TextHeight));
    field.Text->setToolTip(design.ShownToolTip());
    growWithPage(field.Text, design.ValueLeft, true);
    connect(field.Text, &QLineEdit::textChanged, this,
            [this, field](const QString &text) { fieldEdited(field, text); });

    if (design.Kind == UnitFieldDesign::DeployBuilding) {
        // Chosen with "?" and "X", never typed.
        field.Text->setReadOnly(true);
        m_deployBuilding = field.Text;
        createDeployButtons(container);
    } else if (prefix.isEmpty() && design.Key == QLatin1String("TechLevel")) {
        m_techLevel = field.Text;
    }
}

void UnitPropertyPage::createChoiceControl(Field &field, QWidget *container, const QString &prefix)
{
    const UnitFieldDesign &design = *field.Design;
    field.Choice = new ChoiceBox(design.Choices, container);
    field.Choice->setObjectName(prefix + QStringLiteral("DValue(%1)").arg(design.Number));
    field.Choice->setGeometry(Twips::rect(design.ValueLeft, design.Top, design.ValueWidth, ChoiceHeight));
    growWithPage(field.Choice, design.ValueLeft, true);
    connect(field.Choice, &QComboBox::currentTextChanged, this,
            [this, field](const QString &text) { fieldEdited(field, text); });
    // Only keys listed in WeaponKeys::UnitWeaponKeys get a link button beside the box.
    if (std::find(WeaponKeys::UnitWeaponKeys.cbegin(), WeaponKeys::UnitWeaponKeys.cend(), design.Key) !=
        WeaponKeys::UnitWeaponKeys.cend())
        createWeaponLink(field, container, prefix);
}

void UnitPropertyPage::createWeaponLink(const Field &field, QWidget *container, const QString &prefix)
{
    const UnitFieldDesign &design = *field.Design;
    // Placed 60 twips right of the box and centred on it: (315 − 255) / 2 puts the button 30 twips
    // below the box's top.
    const int left = design.ValueLeft + design.ValueWidth + 60;
    auto *link = new QPushButton(QStringLiteral("→"), container);
    link->setObjectName(prefix + QStringLiteral("WeaponLink(%1)").arg(design.Number));
    link->setGeometry(
        Twips::rect(left, design.Top + (ChoiceHeight - ButtonSize) / 2, ButtonSize, ButtonSize));
    link->setToolTip(tr("Diese Waffe auf der Seite \"Waffen\" zeigen"));
    // Outside the tab chain, which follows the page's fields; the box's value is what it shows.
    link->setFocusPolicy(Qt::NoFocus);
    // The link moves by the whole extra width. This keeps it beside a right-column box, whose left
    // edge and width each grow by half.
    m_growth.add(link, {.left = 1.0});
    connect(link, &QPushButton::clicked, this, [this, field] {
        // The shown text is turned into a game value first; a value that names nothing emits no
        // request.
        const QString weapon = GameValue::Text(field.Choice->currentText()).toString();
        if (!GameValue::NamesNothing(weapon))
            emit WeaponRequested(weapon);
    });
}

void UnitPropertyPage::createCheckControl(Field &field, QWidget *container, const QString &prefix)
{
    const UnitFieldDesign &design = *field.Design;
    field.Check = new QCheckBox(design.ShownCaption(), container);
    field.Check->setObjectName(prefix + QStringLiteral("Check(%1)").arg(design.Number));
    field.Check->setGeometry(Twips::rect(design.ValueLeft, design.Top, design.ValueWidth, CheckHeight));
    // Check boxes widen by the whole extra width and never move.
    m_growth.add(field.Check, {.width = 1});
    // Reports the value in the spelling of the unit's line through fieldValue, not as a bare bool.
    connect(field.Check, &QCheckBox::toggled, this, [this, field] { fieldEdited(field, fieldValue(field)); });
}

void UnitPropertyPage::createPrerequisiteControls(QWidget *container)
{
    const UnitFieldDesign &design = UnitFieldTable::General().at(22);
    m_prerequisites = new QListWidget(container);
    m_prerequisites->setObjectName(QStringLiteral("LValue(22)"));
    m_prerequisites->setGeometry(Twips::rect(design.ValueLeft, design.Top, design.ValueWidth, ListHeight));
    growWithPage(m_prerequisites, design.ValueLeft, true);

    // Both 4560 and 4200/4440 lie at or right of RightColumn (3400), so growWithPage moves these
    // small buttons by half the extra width without resizing them.
    QPushButton *add = smallButton("+", 4560, 2640, container, "Command1");
    growWithPage(add, 4560, false);
    add->setToolTip(tr("Hinzufügen"));
    connect(add, &QPushButton::clicked, this, &UnitPropertyPage::addPrerequisite);
    QPushButton *remove = smallButton("-", 4560, 2880, container, "Command2");
    growWithPage(remove, 4560, false);
    remove->setToolTip(tr("Entfernen"));
    connect(remove, &QPushButton::clicked, this, &UnitPropertyPage::removePrerequisite);
}

void UnitPropertyPage::createDeployButtons(QWidget *container)
{
    QPushButton *choose = smallButton("?", 4200, 840, container, "Command3");
    growWithPage(choose, 4200, false);
    connect(choose, &QPushButton::clicked, this, &UnitPropertyPage::chooseDeployBuilding);
    QPushButton *clear = smallButton("&X", 4440, 840, container, "Command4");
    growWithPage(clear, 4440, false);
    connect(clear, &QPushButton::clicked, this, &UnitPropertyPage::clearDeployBuilding);
}

void UnitPropertyPage::growWithPage(QWidget *control, int designLeft, bool widens)
{
    // Example: a page 200 px wider than PageWidth moves a right-column control 100 px and widens a
    // widening box 100 px. A left-column box only widens.
    m_growth.add(control, {.left = designLeft >= RightColumn ? 0.5 : 0.0, .width = widens ? 0.5 : 0.0});
}

void UnitPropertyPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Extra width is the current width minus the design width in pixels; the minimum width keeps
    // it from going below zero.
    m_growth.apply({width() - Twips::toPixels(PageWidth), 0});
    // The new-unit mark is placed again because its clamp depends on the page width.
    if (m_unitShown)
        showNewUnitMark(m_unitName->text());
}

// Putting a unit on the page marks its fields once, when all of them are filled.
void UnitPropertyPage::fieldEdited(const Field &field, const QString &value)
{
    // Edits made while ShowUnit or the constructor fill the fields are neither marked nor
    // reported.
    if (!m_editEnabled)
        return;
    markField(field);
    emit FieldEdited(field.Design->Key, value);
}

// Reports without marking; used for prerequisites, whose callers mark separately.
void UnitPropertyPage::reportEdit(const QString &key, const QString &value)
{
    if (m_editEnabled)
        emit FieldEdited(key, value);
}

QString UnitPropertyPage::fieldValue(const Field &field) const
{
    switch (field.Design->Kind) {
    case UnitFieldDesign::Text:
    case UnitFieldDesign::DeployBuilding:
        return field.Text->text();
    case UnitFieldDesign::Choice:
        return field.Choice->currentText();
    case UnitFieldDesign::Check:
        // A toggle writes the spelling that the unit's line uses: true/false stay so.
        return GameValue::SwitchWord(field.Check->property(LineSpelling).toString(),
                                     field.Check->isChecked());
    case UnitFieldDesign::Prerequisites:
        // The encoded string, not the text of the list entries.
        return m_prerequisiteValue;
    }
    return QString();
}

QWidget *UnitPropertyPage::fieldControl(const Field &field) const
{
    switch (field.Design->Kind) {
    case UnitFieldDesign::Text:
    case UnitFieldDesign::DeployBuilding:
        return field.Text;
    case UnitFieldDesign::Choice:
        return field.Choice;
    case UnitFieldDesign::Check:
        return field.Check;
    case UnitFieldDesign::Prerequisites:
        return m_prerequisites;
    }
    return nullptr;
}

// Every field of a new unit differs from the nothing that the defaults hold; the one mark
// beside its name says that instead.
void UnitPropertyPage::markField(const Field &field)
{
    // A field differs only while a unit is shown that is not new; GameValue::Same decides equality
    // instead of a plain string compare.
    const bool differs =
        m_unitShown && !m_unitIsNew && !GameValue::Same(fieldValue(field), field.DefBttn->DefaultValue());
    DifferenceMark::set(fieldControl(field), differs);
    // Text fields also get NumberFieldMark, based on the design's tooltip.
    if (field.Design->Kind == UnitFieldDesign::Text && field.Text)
        NumberFieldMark::show(field.Text, field.Design->ToolTip);
}

void UnitPropertyPage::markShownFields()
{
    for (const Field &field : m_general)
        markField(field);
    // Only the current kind's fields are marked; hidden groups keep their old marks.
    for (const Field &field : m_kindFields.at(m_kind))
        markField(field);
}

void UnitPropertyPage::showNewUnitMark(const QString &unitName)
{
    // Example: a label at x 136, a name 200 px wide and an 8 px gap put the mark at 344, unless
    // that passes the right edge minus the mark's width and gap.
    const int nameWidth = m_unitName->fontMetrics().horizontalAdvance(unitName);
    const int gap = Twips::toPixels(120);
    const int left = std::min(m_unitName->x() + nameWidth + gap, width() - m_newUnit->width() - gap);
    m_newUnit->move(left, m_unitName->y());
    // Repositioned even when hidden, so it is already in place if the next unit is new.
    m_newUnit->setVisible(m_unitIsNew);
}

void UnitPropertyPage::SetKind(int typeSelection)
{
    // Values outside 1 to 4 become 0, which hides all groups and makes the empty m_kindFields[0]
    // the kind fields.
    m_kind = typeSelection >= 1 && typeSelection <= 4 ? typeSelection : 0;
    for (int kind = 1; kind <= 4; ++kind) {
        m_valueGroups.at(kind)->hide();
        m_checkGroups.at(kind)->hide();
    }
    if (m_kind != 0) {
        m_valueGroups.at(m_kind)->show();
        m_checkGroups.at(m_kind)->show();
    }
}

void UnitPropertyPage::ShowUnit(const UnitValueType &unit, const QPixmap &picture)
{
    // Reporting stays off until the end, so filling the fields emits no FieldEdited.
    m_editEnabled = false;
    m_unitShown = true;
    m_unitId = unit.SektionName;
    m_unitIsNew = unit.NewUnit;
    m_unitName->setText(unit.UnitName);
    showNewUnitMark(unit.UnitName);
    // ResetUnitPage and the loops below use m_kind, so SetKind must be called before ShowUnit for
    // a kind's fields to be filled.
    ResetUnitPage();
    m_image->setPixmap(picture);

    // Only indexes present in all three lists are read, so a shorter Value or DefValue list ends
    // the scan.
    const qsizetype count = std::min({unit.ItemList.Count(), unit.DefValue.Count(), unit.Value.Count()});
    for (const Field &field : m_general) {
        // General fields take the first matching key only.
        for (qsizetype j = 0; j < count; ++j) {
            if (UpperCase::equal(field.Design->Key, unit.ItemList.Item(j))) {
                applyRulesValue(field, unit, j);
                break;
            }
        }
    }
    // Kind fields take every matching key, so the last of two equal keys wins.
    for (const Field &field : m_kindFields.at(m_kind)) {
        for (qsizetype j = 0; j < count; ++j) {
            if (UpperCase::equal(field.Design->Key, unit.ItemList.Item(j)))
                applyRulesValue(field, unit, j);
        }
    }
    // Ticks the box exactly when TechLevel isn't -1. The toggle handler then leaves the text
    // unchanged, because it only writes -1 or replaces -1.
    syncTechLevelCheck();
    // Rebuilds the list from the value applyRulesValue stored; with reporting off it neither marks
    // nor reports.
    ReadPrerequisites();
    // All marks are set once here, after every field holds its final value.
    markShownFields();
    m_editEnabled = true;
}

void UnitPropertyPage::ResetUnitPage()
{
    for (const Field &field : m_general)
        resetField(field);
    for (const Field &field : m_kindFields.at(m_kind))
        resetField(field);
}

void UnitPropertyPage::resetField(const Field &field)
{
    // Also resets the default button, so a rules default from the previous unit does not stay on
    // it.
    setFieldValue(field, field.Design->BuiltInDefault);
    field.DefBttn->setBuiltInDefault(field.Design->KindLetter(), field.Design->BuiltInDefault);
    explainField(field);
}

void UnitPropertyPage::explainField(const Field &field)
{
    const SectionKind kind = SectionKinds::All[static_cast<std::size_t>(SectionKind::Building) + m_kind];
    const QString &key = field.Design->Key;
    field.Explained->setToolTip(
        KeyToolTip::Text(key, field.DefBttn->DefaultValue(), KeyReference::Shared().Find(kind, key)));
}

void UnitPropertyPage::setFieldValue(const Field &field, const QString &value)
{
    switch (field.Design->Kind) {
    case UnitFieldDesign::Text:
    case UnitFieldDesign::DeployBuilding:
        field.Text->setText(value);
        break;
    case UnitFieldDesign::Choice:
        field.Choice->ShowValue(value);
        break;
    case UnitFieldDesign::Check:
        // The original spelling is kept on the check box, so a later toggle writes back the same
        // form.
        field.Check->setProperty(LineSpelling, value);
        // Only GameValue::IsYes decides the tick; any other spelling is shown unchecked.
        field.Check->setChecked(GameValue::IsYes(value));
        break;
    case UnitFieldDesign::Prerequisites:
        // Only stored here; ReadPrerequisites must run for the list to show it.
        m_prerequisiteValue = value;
        break;
    }
}

void UnitPropertyPage::applyRulesValue(const Field &field, const UnitValueType &unit, qsizetype j)
{
    const QString &rulesDefault = unit.DefValue.Item(j);
    // An empty rules default keeps the built-in default that ResetUnitPage set.
    if (!rulesDefault.isEmpty())
        field.DefBttn->setRulesDefault(field.Design->KindLetter(), rulesDefault);
    setFieldValue(field, unit.Value.Item(j));
    explainField(field);
}

void UnitPropertyPage::onDefaultClicked(const Field &field)
{
    if (!m_unitShown)
        return;
    const QString defaultValue = field.DefBttn->DefaultValue();
    const UnitFieldDesign::Control kind = field.Design->Kind;
    // The old building is unlinked before the default building is linked to this unit.
    if (kind == UnitFieldDesign::DeployBuilding) {
        undeployOldBuilding();
        emit ActBuildingProp(defaultValue, UndeploysInto, m_unitId);
    }
    // The field's own change handling reports and stores the default when it changes the field.
    setFieldValue(field, defaultValue);
    // Keeps the buildable check box in line with the restored tech level.
    if (field.Text && field.Text == m_techLevel)
        syncTechLevelCheck();
    // Rebuilds the list from the restored value, which also reports it.
    if (kind == UnitFieldDesign::Prerequisites)
        ReadPrerequisites();
    // Emitted even when the field already held its default.
    emit DefaultRestored(field.Design->Key);
}

void UnitPropertyPage::onTechLevelChecked(bool checked)
{
    // Unchecking writes -1. Checking replaces -1 with 1 and otherwise keeps the typed level. These
    // texts pass through fieldEdited like typed edits.
    m_techLevel->setEnabled(checked);
    if (!checked)
        m_techLevel->setText(QStringLiteral("-1"));
    else if (m_techLevel->text() == QLatin1String("-1"))
        m_techLevel->setText(QStringLiteral("1"));
}

void UnitPropertyPage::syncTechLevelCheck()
{
    m_techLevelCheck->setChecked(m_techLevel->text() != QLatin1String("-1"));
}

bool UnitPropertyPage::eventFilter(QObject *watched, QEvent *event)
{
    // A typed -1 unchecks the box on focus loss, not on every keystroke.
    if (watched == m_techLevel && event->type() == QEvent::FocusOut)
        syncTechLevelCheck();
    return QWidget::eventFilter(watched, event);
}

void UnitPropertyPage::ReadPrerequisites()
{
    m_prerequisites->clear();
    // While reporting is off, ShowUnit marks all fields later itself.
    if (m_editEnabled)
        markField(m_general.at(22));
    const QList<PrerequisiteEntry> entries =
        PrerequisiteCodec::Decode(m_prerequisiteValue, m_lists.BuildingList);
    // A value that decodes to no entries shows the placeholder and reports "none".
    if (entries.isEmpty()) {
        showPrerequisitePlaceholder();
        reportEdit(prerequisiteKey(), None);
        return;
    }
    for (const PrerequisiteEntry &entry : entries) {
        auto *item = new QListWidgetItem(entry.Text, m_prerequisites);
        // The building index is kept so WritePrerequisites can encode the entry again.
        item->setData(Qt::UserRole, entry.BuildingIndex);
    }
    reportEdit(prerequisiteKey(), m_prerequisiteValue);
}

void UnitPropertyPage::WritePrerequisites()
{
    QList<PrerequisiteEntry> entries;
    for (int row = 0; row < m_prerequisites->count(); ++row) {
        const QListWidgetItem *item = m_prerequisites->item(row);
        // The placeholder is skipped, so a list holding only it encodes no entries.
        if (!isPlaceholder(item))
            entries.append({item->text(), item->data(Qt::UserRole).toInt()});
    }
    m_prerequisiteValue = PrerequisiteCodec::Encode(entries, m_lists.BuildingList);
    markField(m_general.at(22));
    reportEdit(prerequisiteKey(), m_prerequisiteValue);
}

void UnitPropertyPage::showPrerequisitePlaceholder()
{
    auto *item = new QListWidgetItem(None, m_prerequisites);
    item->setData(Qt::UserRole, -1);
    item->setData(PlaceholderRole, true);
}

void UnitPropertyPage::addPrerequisite()
{
    if (!m_unitShown)
        return;
    // chooseBuilding gives -1 on cancel or an invalid choice; the list is still written and
    // reported either way.
    const int index = chooseBuilding();
    if (index >= 0) {
        // The placeholder is removed before the first real entry goes in.
        if (m_prerequisites->count() > 0 && isPlaceholder(m_prerequisites->item(0)))
            delete m_prerequisites->takeItem(0);
        auto *item = new QListWidgetItem(m_lists.BuildingList.at(index)->UnitName, m_prerequisites);
        item->setData(Qt::UserRole, index);
    }
    WritePrerequisites();
}

void UnitPropertyPage::removePrerequisite()
{
    const QList<QListWidgetItem *> selected = m_prerequisites->selectedItems();
    // The placeholder can't be removed, and only the first selected item is deleted.
    if (!m_unitShown || selected.isEmpty() || isPlaceholder(selected.first()))
        return;
    delete selected.first();
    // An emptied list gets the placeholder back.
    if (m_prerequisites->count() == 0)
        showPrerequisitePlaceholder();
    WritePrerequisites();
}

int UnitPropertyPage::chooseBuilding()
{
    // The dialog is created on first use and reused after that.
    if (!m_selBuilding)
        m_selBuilding = new FrmSelBuilding(this);
    const qsizetype count = m_lists.BuildingList.size();
    m_selBuilding->SetBList(m_lists.BuildingList, static_cast<qint16>(count));
    m_selBuilding->SetLists(m_lists.NodList, m_lists.GdiList);
    m_selBuilding->exec();
    bool isNumber = false;
    const int index = m_selBuilding->RetBuildingIndex().toInt(&isNumber);
    // A non-number or out-of-range answer gives -1; e.g. "7" with five buildings.
    return isNumber && index >= 0 && index < count ? index : -1;
}

void UnitPropertyPage::chooseDeployBuilding()
{
    if (!m_unitShown)
        return;
    const int index = chooseBuilding();
    if (index < 0)
        return;
    // The old building is unlinked before the new one is linked to this unit.
    undeployOldBuilding();
    const QString chosen = m_lists.BuildingList.at(index)->SektionName;
    m_deployBuilding->setText(chosen);
    emit ActBuildingProp(chosen, UndeploysInto, m_unitId);
}

void UnitPropertyPage::clearDeployBuilding()
{
    if (!m_unitShown)
        return;
    undeployOldBuilding();
    // The text change passes through fieldEdited, which reports "none".
    m_deployBuilding->setText(None);
}

void UnitPropertyPage::undeployOldBuilding()
{
    const QString old = m_deployBuilding->text();
    // Only a building that is actually set is unlinked, by sending it "none".
    if (old != None)
        emit ActBuildingProp(old, UndeploysInto, QStringLiteral("none"));
}
