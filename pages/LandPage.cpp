/*
 * Shows one terrain section at a time. The radio buttons pick the section, which is kept as the
 * frame's tag, and the page shows its picture, a buildable box and, per movement kind, a passable
 * box and a speed percentage box, each with a default button. Selecting a type fills every control
 * from the working and default documents while m_landFilled is false, so the filling stores
 * nothing. Later toggles and text changes write to the working document through storeValue, whose
 * m_storing flag keeps the page's own Changed handler from refilling. Difference marks are
 * recomputed after every fill and store.
 */
#include "LandPage.h"

#include "DesignFont.h"
#include "DifferenceMark.h"
#include "GameValue.h"
#include "KeyReference.h"
#include "KeyToolTip.h"
#include "PageControls.h"
#include "PageRoom.h"
#include "PictureButton.h"
#include "PicturePaths.h"
#include "RulesDocument.h"
#include "TabChain.h"
#include "TerrainValues.h"
#include "Twips.h"
#include "UpperCase.h"
#include "WidgetTag.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QScopedValueRollback>

#include <algorithm>
#include <array>

namespace {

using TerrainValues::BuildableKey;
// The buildable default button shows this until a section supplies its own default.
constexpr QStringView Yes = u"yes";
// The stored form of an impassable movement; the box itself shows ZeroPercent, without the sign.
constexpr QStringView Impassable = u"0%";
constexpr QStringView ZeroPercent = u"0";

// Layout in twips; the terrain buttons are placed relative to their frame.
constexpr int FrameLeft = 0;
constexpr int FrameTop = 0;
constexpr int FrameWidth = 2295;
constexpr int FrameHeight = 4695;
constexpr int LandTypeLeft = 120;
constexpr int LandTypeWidth = 2055;
constexpr int LandTypeHeight = 375;
constexpr int PreviewLeft = 2520;
constexpr int PreviewTop = 120;
constexpr int BuildableLeft = 4560;
constexpr int BuildableTop = 240;
constexpr int BuildableWidth = 2295;
constexpr int BuildableHeight = 255;
constexpr int BuildableDefaultLeft = 4320;
constexpr int HeadingTop = 1320;
// Row i stands at 1800 + 360 * i, so the sixth row (i = 5) is at 3600.
constexpr int RowTop = 1800;
constexpr int RowStep = 360;
constexpr int MovementLabelLeft = 2520;
constexpr int PassableLeft = 4560;
constexpr int PassableSize = 255;
constexpr int MovementDefaultLeft = 5400;
constexpr int PercentLeft = 5640;
constexpr int PercentWidth = 820;
constexpr int PercentHeight = 285;
constexpr int PercentSignLeft = 6480;
// The part of the width beyond the design room that the speed boxes take.
constexpr qreal PercentGrowth = 0.25;

// caption is untranslated source text, passed through tr when the button is made; top is measured
// inside the frame.
struct LandType {
    const char *caption;
    int top;
};

// In the order of TerrainValues::LandTypes; on screen they stand in the order of their tops.
constexpr std::array<LandType, LandPage::LandTypeCount> LandTypes{{
    {QT_TRANSLATE_NOOP("LandPage", "Normales Gras"), 240},
    {QT_TRANSLATE_NOOP("LandPage", "Steiniges Gelände"), 600},
    {QT_TRANSLATE_NOOP("LandPage", "Strasse"), 960},
    {QT_TRANSLATE_NOOP("LandPage", "Wasser"), 1320},
    {QT_TRANSLATE_NOOP("LandPage", "Felsen"), 2040},
    {QT_TRANSLATE_NOOP("LandPage", "Mauern (erbaute)"), 2400},
    {QT_TRANSLATE_NOOP("LandPage", "Tiberium"), 2760},
    {QT_TRANSLATE_NOOP("LandPage", "Tiberium-Abfall"), 3120},
    {QT_TRANSLATE_NOOP("LandPage", "Sandiger Strand"), 3480},
    {QT_TRANSLATE_NOOP("LandPage", "Eis"), 1680},
    {QT_TRANSLATE_NOOP("LandPage", "Schienen"), 3840},
    {QT_TRANSLATE_NOOP("LandPage", "Tunnel"), 4200},
}};

// In the order of TerrainValues::Movements.
constexpr std::array<const char *, LandPage::MovementCount> MovementCaptions{
    QT_TRANSLATE_NOOP("LandPage", "zu Fuss:"),          QT_TRANSLATE_NOOP("LandPage", "Reifen-Fahrzeuge:"),
    QT_TRANSLATE_NOOP("LandPage", "Ketten-Fahrzeuge:"), QT_TRANSLATE_NOOP("LandPage", "Schiffe:"),
    QT_TRANSLATE_NOOP("LandPage", "Hover-Fahrzeuge:"),  QT_TRANSLATE_NOOP("LandPage", "Amphibienfahrzeuge:")};

// Index k serves both arrays, so the captions must stay aligned with the section and key lists.
static_assert(TerrainValues::LandTypes.size() == LandTypes.size());
static_assert(TerrainValues::Movements.size() == MovementCaptions.size());

// Percentages are held with a trailing "%", which the page does not show.
QString withoutLastCharacter(QString text)
{
    // Drops the last character whatever it is, for example "75%" gives "75"; an empty text stays
    // empty.
    text.chop(1);
    return text;
}

QString indexedName(const QString &name, int i)
{
    // For example ("Perzent", 3) gives "Perzent(3)".
    return name + QLatin1Char('(') + QString::number(i) + QLatin1Char(')');
}

QLabel *newLabel(QWidget *parent, const QString &text, int left, int top)
{
    auto *label = new QLabel(text, parent);
    label->move(Twips::point(left, top));
    // Only the position is fixed; the width follows the text.
    label->adjustSize();
    return label;
}

// A label in a movement row, its caption centred on the height of the percentage box.
QLabel *newRowLabel(QWidget *parent, const QString &text, int left, int top)
{
    return PageControls::newRowLabel(parent, text, left, top, PercentHeight);
}

} // namespace

LandPage::LandPage(RulesDocument &work, const RulesDocument &defaults, QWidget *parent)
    : QWidget(parent), m_work(work), m_defaults(defaults)
{
    setObjectName(QStringLiteral("LandGrid"));
    // The page uses the Arial-metric family so that its twip layout matches the design.
    setFont(DesignFont::font(DesignFont::arialMetricFamilies()));
    createLandTypes();
    createBuildable();
    createMovementRows();
    // The terrain types first, top to bottom; then what lies right of their frame.
    TabChain::Apply(this, TabChain::Stops(this), {{.columnSplit = Twips::toPixels(FrameLeft + FrameWidth)}});
    // Edits made to the working document by other views reach followDocument, which refills the
    // page.
    connect(&m_work, &RulesDocument::Changed, this, &LandPage::followDocument);
}

void LandPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Extra room beyond the design size goes to the widgets registered in m_growth.
    m_growth.apply(PageRoom::extra(size()));
}

void LandPage::createLandTypes()
{
    Frame3 = new QGroupBox(tr("Gelände"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setGeometry(Twips::rect(FrameLeft, FrameTop, FrameWidth, FrameHeight));
    // The caption stands on the frame's top line, interrupting it, as the design draws it.
    Frame3->setStyleSheet(QStringLiteral(
        "QGroupBox#Frame3 { border: 1px solid palette(mid); border-radius: 2px; margin-top: 0.5em; }"
        "QGroupBox#Frame3::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
    // An empty tag means no section is shown yet; onLandTypeSelected replaces it.
    WidgetTag::set(Frame3, QString());
    for (int k = 0; k < LandTypeCount; ++k) {
        auto *option = new QRadioButton(tr(LandTypes[k].caption), Frame3);
        option->setObjectName(indexedName(QStringLiteral("OptLandType"), k));
        option->setGeometry(Twips::rect(LandTypeLeft, LandTypes[k].top, LandTypeWidth, LandTypeHeight));
        // Each option's tag is its section name, which is compared and shown later.
        WidgetTag::set(option, TerrainValues::LandTypes[k].toString());
        OptLandType[k] = option;
    }
    // Selected before the handlers are connected: no type is shown until the first choice.
    OptLandType[0]->setChecked(true);
    for (int k = 0; k < LandTypeCount; ++k) {
        // toggled fires for the option losing the check too; acting only on checked runs one fill
        // per switch.
        connect(OptLandType[k], &QRadioButton::toggled, this, [this, k](bool checked) {
            if (checked)
                onLandTypeSelected(k);
        });
    }

    // The preview picture is set and sized only when a type is selected.
    LandPrev = new QLabel(this);
    LandPrev->setObjectName(QStringLiteral("LandPrev"));
    LandPrev->move(Twips::point(PreviewLeft, PreviewTop));
}

void LandPage::createBuildable()
{
    Check3 = new QCheckBox(tr("Bebaubar"), this);
    Check3->setObjectName(QStringLiteral("Check3"));
    Check3->setGeometry(Twips::rect(BuildableLeft, BuildableTop, BuildableWidth, BuildableHeight));
    connect(Check3, &QCheckBox::toggled, this, &LandPage::onBuildableToggled);

    DefBau =
        PageControls::newDefaultButton(this, QStringLiteral("DefBau"), BuildableDefaultLeft, BuildableTop);
    // Same shown and stored default until a section is selected.
    PageControls::setDefault(DefBau, Yes.toString(), Yes.toString());
    connect(DefBau, &PictureButton::clicked, this, &LandPage::useBuildableDefault);
}

void LandPage::createMovementRows()
{
    newLabel(this, tr("Passierbar:"), PassableLeft, HeadingTop);
    newLabel(this, tr("Fortbewegungs-Speed:"), PercentLeft, HeadingTop);
    for (int i = 0; i < MovementCount; ++i) {
        const int top = RowTop + RowStep * i;
        LandLabel[i] = newRowLabel(this, tr(MovementCaptions[i]), MovementLabelLeft, top);
        LandLabel[i]->setObjectName(indexedName(QStringLiteral("LandLabel"), i));
        // The label's tag is the row's key; onLandTypeSelected, markValues and onPercentChanged
        // read it back.
        WidgetTag::set(LandLabel[i], TerrainValues::Movements[i].toString());

        Passable[i] = new QCheckBox(this);
        Passable[i]->setObjectName(indexedName(QStringLiteral("Passable"), i));
        Passable[i]->setGeometry(Twips::rect(PassableLeft, top, PassableSize, PassableSize));
        connect(Passable[i], &QCheckBox::toggled, this, [this, i] { onPassableToggled(i); });

        DefLand[i] = PageControls::newDefaultButton(this, indexedName(QStringLiteral("DefLand"), i),
                                                    MovementDefaultLeft, top);
        // Starting default: "0" shown, "0%" stored, until a section supplies its own.
        PageControls::setDefault(DefLand[i], ZeroPercent.toString(), Impassable.toString());
        connect(DefLand[i], &PictureButton::clicked, this, [this, i] { usePercentDefault(i); });

        Perzent[i] = new QLineEdit(ZeroPercent.toString(), this);
        Perzent[i]->setObjectName(indexedName(QStringLiteral("Perzent"), i));
        Perzent[i]->setGeometry(Twips::rect(PercentLeft, top, PercentWidth, PercentHeight));
        // The box is enabled only while its Passable box is ticked.
        Perzent[i]->setEnabled(false);
        // The page watches the box for focus loss; see eventFilter.
        Perzent[i]->installEventFilter(this);
        // textChanged also fires for text set in code; onPercentChanged ignores it while the page
        // is being filled.
        connect(Perzent[i], &QLineEdit::textChanged, this, [this, i] { onPercentChanged(i); });

        m_growth.add(Perzent[i], {.width = PercentGrowth});
        m_growth.add(newRowLabel(this, QStringLiteral("%"), PercentSignLeft, top), {.left = PercentGrowth});
    }
}

void LandPage::SelectFirstLandType()
{
    // Run explicitly as well: when the first type was already selected, selecting it runs nothing.
    OptLandType[0]->setChecked(true);
    onLandTypeSelected(0);
}

void LandPage::SelectLandType(const QString &section)
{
    for (int k = 0; k < LandTypeCount; ++k) {
        // The section is matched without regard to case; a name matching no option changes
        // nothing.
        if (UpperCase::equal(WidgetTag::of(OptLandType[k]), section)) {
            OptLandType[k]->setChecked(true);
            onLandTypeSelected(k);
        }
    }
}

void LandPage::RefillShownLandType()
{
    for (int k = 0; k < LandTypeCount; ++k) {
        // Only the checked option refills, and one is always checked because the constructor
        // checks the first.
        if (OptLandType[k]->isChecked())
            onLandTypeSelected(k);
    }
}

QString LandPage::shownSection() const
{
    return WidgetTag::of(Frame3);
}

void LandPage::onLandTypeSelected(int k)
{
    using namespace MdlRulesINI;
    const QString section = WidgetTag::of(OptLandType[k]);
    // The frame's tag is set first because shownSection, used by markValues and the handlers, must
    // name the new section.
    WidgetTag::set(Frame3, section);
    LandPrev->setPixmap(QPixmap(PicturePaths::terrainPicture(section)));
    LandPrev->adjustSize();

    const OptionalLines work = m_work.Section(section);
    const OptionalLines defaults = m_defaults.Section(section);
    const QString defaultBuildable = GetKeyValue(defaults, BuildableKey).Value;
    // Buildable values need no conversion, so the shown and stored defaults are the same text.
    PageControls::setDefault(DefBau, defaultBuildable, defaultBuildable);
    Check3->setToolTip(KeyToolTip::Text(BuildableKey.toString(), defaultBuildable,
                                        KeyReference::Shared().Find(SectionKind::Terrain, BuildableKey),
                                        GetKeyValue(defaults, BuildableKey).Comment));
    // While this is false, the toggled and textChanged handlers run but store nothing.
    m_landFilled = false;
    // A change of state records the value for the newly shown section; showing writes nothing.
    Check3->setChecked(GameValue::IsYes(GetKeyValue(work, BuildableKey).Value));

    for (int i = 0; i < MovementCount; ++i) {
        const QString key = WidgetTag::of(LandLabel[i]);
        const QString workValue = GetKeyValue(work, key).Value;
        const QString defaultValue = GetKeyValue(defaults, key).Value;
        // The default is passed without and with its sign, for example "75" and "75%".
        PageControls::setDefault(DefLand[i], withoutLastCharacter(defaultValue), defaultValue);
        const QString explanation =
            KeyToolTip::Text(key, defaultValue, KeyReference::Shared().Find(SectionKind::Terrain, key),
                             GetKeyValue(defaults, key).Comment);
        LandLabel[i]->setToolTip(explanation);
        Perzent[i]->setToolTip(explanation);
        // A value such as "60%" ticks the row and shows "60"; "0%" or a missing key leaves it
        // unticked, disabled, showing "0".
        if (workValue != Impassable && !workValue.isEmpty()) {
            Passable[i]->setChecked(true);
            Perzent[i]->setText(withoutLastCharacter(workValue));
            Perzent[i]->setEnabled(true);
        } else {
            Passable[i]->setChecked(false);
            Perzent[i]->setEnabled(false);
            Perzent[i]->setText(ZeroPercent.toString());
        }
    }
    // Set before markValues, so the fill is complete when the marks are computed.
    m_landFilled = true;
    markValues();
}

void LandPage::markValues()
{
    const QString section = shownSection();
    // The comparison uses the documents, not the widgets, so a mark is right even for a value the
    // page has not stored.
    const auto differs = [&](QStringView key) {
        return !GameValue::Same(m_work.Value(section, key), m_defaults.Value(section, key));
    };
    DifferenceMark::set(Check3, differs(BuildableKey));
    for (int i = 0; i < MovementCount; ++i)
        DifferenceMark::set(Perzent[i], differs(WidgetTag::of(LandLabel[i])));
}

void LandPage::onBuildableToggled()
{
    const QString section = shownSection();
    // The line keeps its spelling: true/false stay so.
    const QString value = GameValue::SwitchWord(m_work.Value(section, BuildableKey), Check3->isChecked());
    // Showing a section toggles the box without writing; only a toggle after the fill records.
    if (m_landFilled)
        storeValue(section, BuildableKey, value);
    // The marks are refreshed even when nothing was stored.
    markValues();
}

void LandPage::useBuildableDefault()
{
    // Records again even when the box already showed the default.
    Check3->setChecked(GameValue::IsYes(WidgetTag::of(DefBau)));
    // The call is explicit because setChecked emits nothing when the state does not change.
    onBuildableToggled();
}

void LandPage::onPassableToggled(int i)
{
    if (Passable[i]->isChecked()) {
        Perzent[i]->setEnabled(true);
        return;
    }
    // Unticking resets the text to "0"; on a filled page, onPercentChanged then stores "0%".
    Perzent[i]->setEnabled(false);
    Perzent[i]->setText(ZeroPercent.toString());
}

void LandPage::onPercentChanged(int i)
{
    // Ignores text set while a section is being shown.
    if (!m_landFilled)
        return;
    const QString section = shownSection();
    const QString key = WidgetTag::of(LandLabel[i]);
    // The box holds the number only, so "40" is stored as "40%".
    const QString value = Perzent[i]->text() + QLatin1Char('%');
    storeValue(section, key, value);
    markValues();
}

void LandPage::storeValue(const QString &section, QStringView key, const QString &value)
{
    // The rollback keeps m_storing true while SetValue runs and restores the previous value
    // afterwards, even on an early exit.
    const QScopedValueRollback storing(m_storing, true);
    m_work.SetValue(section, key, value);
}

void LandPage::followDocument(const QString &section)
{
    // An edit made elsewhere (a table) shows at once; a change of everything fills the page anew.
    if (!m_storing && !section.isEmpty() && isVisible())
        RefillShownLandType();
}

void LandPage::onPercentLeft(int i)
{
    // Leaving "0" in the box unticks the row; any other text ticks it.
    Passable[i]->setChecked(Perzent[i]->text() != ZeroPercent);
    // Called directly because setChecked emits nothing when the tick does not change.
    onPassableToggled(i);
}

void LandPage::usePercentDefault(int i)
{
    // The button's tag holds the shown default; onPercentChanged adds the "%" when it stores it.
    Perzent[i]->setText(WidgetTag::of(DefLand[i]));
    onPercentChanged(i);
    // The Passable tick follows the new value as if the user had left the box.
    onPercentLeft(i);
}

bool LandPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        // Switching windows or opening the box's context menu does not leave the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // The index of the box in Perzent is the row number passed on.
        const auto box = std::find(Perzent.begin(), Perzent.end(), watched);
        if (box != Perzent.end() && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            onPercentLeft(static_cast<int>(box - Perzent.begin()));
    }
    // The event is still passed on, so the box handles its own focus loss as usual.
    return QWidget::eventFilter(watched, event);
}
