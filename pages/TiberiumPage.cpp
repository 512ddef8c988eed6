/*
 * Shows and edits the Tiberium values of the working RulesDocument: the switches and texts of the
 * general section in the upper frame, and the texts of one selected kind of Tiberium in the lower
 * frame. The layout tables in the anonymous namespace run parallel to the TiberiumValues tables of
 * the same index, which supply the sections and keys. Filling sets m_filling, so putting file
 * values into the controls writes nothing back. A user edit goes through writeUserValue with
 * m_storing set, so followDocument ignores the page's own change but refills the page for an edit
 * made elsewhere. After each write or fill, markValues flags every value that differs from the
 * defaults document.
 */
#include "TiberiumPage.h"

#include "DesignFont.h"
#include "DifferenceMark.h"
#include "GameValue.h"
#include "KeyReference.h"
#include "KeyToolTip.h"
#include "PageControls.h"
#include "PageRoom.h"
#include "PictureButton.h"
#include "PicturePaths.h"
#include "ReadableColour.h"
#include "RulesDocument.h"
#include "SharpPicture.h"
#include "TabChain.h"
#include "Twips.h"
#include "UpperCase.h"
#include "WidgetTag.h"

#include <QCheckBox>
#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QScopedValueRollback>

#include <algorithm>
#include <array>

namespace {

using TiberiumValues::GeneralSection;
// Stored as the default value on every switch's default button.
constexpr QStringView Yes = u"yes";

// Layout in twips; controls inside a frame are placed relative to it.
constexpr int FrameLeft = 120;
constexpr int FrameWidth = 8295;
constexpr int UpperFrameTop = 0;
constexpr int UpperFrameHeight = 2295;
constexpr int LowerFrameTop = 2280;
constexpr int LowerFrameHeight = 2655;
constexpr int TextHeight = 285;
constexpr int LabelLeft = 240;
constexpr int HintLeft = 3480;
constexpr int SwitchTop = 240;
constexpr int SwitchHeight = 255;
constexpr int GeneralTextLeft = 4320;
constexpr int GeneralTextWidth = 1335;
constexpr int GeneralDefaultLeft = 4080;
constexpr int KindTextLeft = 2280;
constexpr int KindTextWidth = 1095;
constexpr int KindDefaultLeft = 2040;
constexpr int OptionLeft = 840;
constexpr int OptionWidth = 1695;
constexpr int OptionHeight = 195;
constexpr int ImageLeft = 240;
constexpr int ImageTop = 360;

// The layout of the value of TiberiumValues::Switches at the same position.
struct SwitchRow {
    QStringView name;
    // Untranslated source text; tr translates it when the check box is built.
    const char *caption;
    int left;
    int width;
    // The default button's object name.
    QStringView defaultName;
    // The button stands in the upper frame at SwitchTop, the same row as its check box.
    int defaultLeft;
};

// Both check boxes share the row at SwitchTop, and each default button stands 240 twips left of
// its box (480 - 240, 2640 - 2400).
constexpr std::array<SwitchRow, TiberiumPage::SwitchCount> Switches{{
    {u"Check1", QT_TRANSLATE_NOOP("TiberiumPage", "Tiberium wächst"), 480, 1575, u"DefBttn1", 240},
    {u"Check2", QT_TRANSLATE_NOOP("TiberiumPage", "Tiberium breitet sich aus"), 2640, 2055, u"DefBttn2",
     2400},
}};

// The layout of the value of TiberiumValues::GeneralTexts or KindTexts at the same position.
struct TextRow {
    QStringView name;
    const char *label;
    // Null when the row has no explanatory label to its right.
    const char *hint;
    QStringView defaultName;
    // The default button's first tag; for kind rows, onKindSelected replaces it with the selected
    // kind's value.
    QStringView defaultValue;
    int top;
};

// Rows of the upper frame, 360 twips apart starting at 720, each box at GeneralTextLeft.
constexpr std::array<TextRow, TiberiumPage::GeneralTextCount> GeneralTexts{{
    {u"Text4", QT_TRANSLATE_NOOP("TiberiumPage", "Allgemeiner Tiberium Wachsintervall (in Minuten)"), nullptr,
     u"DefBttn4", u"5", 720},
    {u"Text5", QT_TRANSLATE_NOOP("TiberiumPage", "Wachsintervall des Tiberiumabfalls"), nullptr, u"DefBttn5",
     u"300", 1080},
    {u"Text6", QT_TRANSLATE_NOOP("TiberiumPage", "Maximale Größe des Tiberiumabfalls"), nullptr, u"DefBttn6",
     u"2000", 1440},
    {u"Text7", QT_TRANSLATE_NOOP("TiberiumPage", "Zerstörkraft des Tiberiumabfalls"), nullptr, u"DefBttn7",
     u"5", 1800},
}};

// The default buttons of these rows hold "5" until a kind of Tiberium is first selected.
constexpr std::array<TextRow, TiberiumPage::KindTextCount> KindTexts{{
    {u"Text1", QT_TRANSLATE_NOOP("TiberiumPage", "Wert pro Einheit"), nullptr, u"DefBttn8", u"5", 1320},
    {u"Text2", QT_TRANSLATE_NOOP("TiberiumPage", "Wachsgeschwindigkeit"),
     QT_TRANSLATE_NOOP("TiberiumPage", "(je kleiner der Wert, umso schneller wächst das Tiberium)"),
     u"DefBttn9", u"5", 1680},
    {u"Text3", QT_TRANSLATE_NOOP("TiberiumPage", "Ausbreitungsgrad"),
     QT_TRANSLATE_NOOP("TiberiumPage", "(je kleiner der Wert, umso schneller breitet sich das Tiberium aus)"),
     u"DefBttn10", u"5", 2040},
}};

// The option of the kind of TiberiumValues::Kinds at the same position.
struct Kind {
    QStringView name;
    const char *caption;
    QColor colour;
    int top;
    std::array<QStringView, TiberiumPage::KindTextCount> defaults;
};

// Each kind's defaults run parallel to KindTexts and go onto the default buttons when the kind is
// selected; colour is adjusted by ReadableColour to the background before it colours the caption.
const std::array<Kind, TiberiumPage::KindCount> Kinds{{
    {u"Option1",
     QT_TRANSLATE_NOOP("TiberiumPage", "Grünes Tiberium"),
     QColor(0, 192, 0),
     360,
     {u"25", u"2200", u"2200"}},
    {u"Option2",
     QT_TRANSLATE_NOOP("TiberiumPage", "Blaues Tiberium"),
     QColor(0, 0, 192),
     660,
     {u"40", u"10000", u"10000"}},
}};

// A label beside a text box, its caption centred on the box's height.
QLabel *newRowLabel(QWidget *frame, const char *text, int left, int top)
{
    // TiberiumPage::tr uses the same context that QT_TRANSLATE_NOOP gave the texts, so the
    // translations are found.
    return PageControls::newRowLabel(frame, TiberiumPage::tr(text), left, top, TextHeight);
}

// Where a text row's box and default button stand; text: the box's text until it is filled.
struct TextBoxPlace {
    QString text;
    int left;
    int width;
    int defaultLeft;
};

// A text row's label (and hint), box and default button, created in that order.
// Wider than designed, a box takes half of the extra width and its hint moves along.
std::pair<QLineEdit *, PictureButton *> newTextRow(QWidget *frame, const TextRow &row,
                                                   const TextBoxPlace &place, GrowingPlacement &growth)
{
    newRowLabel(frame, row.label, LabelLeft, row.top);
    // The hint moves right by half the extra width, keeping it beside a box that widens by the
    // same half.
    if (row.hint)
        growth.add(newRowLabel(frame, row.hint, HintLeft, row.top), {.left = 0.5});
    auto *box = new QLineEdit(place.text, frame);
    box->setObjectName(row.name.toString());
    box->setGeometry(Twips::rect(place.left, row.top, place.width, TextHeight));
    growth.add(box, {.width = 0.5});
    PictureButton *button =
        PageControls::newDefaultButton(frame, row.defaultName.toString(), place.defaultLeft, row.top);
    // The designed default is the first tag; for kind rows, onKindSelected later overwrites it.
    PageControls::setDefault(button, row.defaultValue.toString());
    return {box, button};
}

// Keeps the given size unless the caption needs more width.
// As large as the platform's indicator and text need, but no smaller than designed, and
// centred on the designed row.
void placeButton(QAbstractButton *button, int left, int top, int width, int height)
{
    // For example, with a designed height of 20 pixels and a hint of 24, shownHeight is 24 and the
    // top moves up by (24 - 20) / 2 = 2, so the button stays centred on its row; a smaller hint
    // leaves the designed size as it is.
    const QRect designed = Twips::rect(left, top, width, height);
    const QSize needed = button->sizeHint();
    const int shownHeight = std::max(designed.height(), needed.height());
    button->setGeometry(designed.x(), designed.y() - (shownHeight - designed.height()) / 2,
                        std::max(designed.width(), needed.width()), shownHeight);
}

} // namespace

TiberiumPage::TiberiumPage(RulesDocument &work, const RulesDocument &defaults, QWidget *parent)
    : QWidget(parent), m_work(work), m_defaults(defaults)
{
    setObjectName(QStringLiteral("TiberiumGrid"));
    setFont(DesignFont::font(DesignFont::arialMetricFamilies()));
    createUpperFrame();
    createLowerFrame();
    // Applied after both frames exist, so the tab order covers every control.
    TabChain::Apply(this, TabChain::Stops(this));
    // Every change of the working document, the page's own included, reaches followDocument, which
    // tells them apart.
    connect(&m_work, &RulesDocument::Changed, this, &TiberiumPage::followDocument);
}

void TiberiumPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Frames and boxes grow by however much the page exceeds its design room.
    m_growth.apply(PageRoom::extra(size()));
}

QGroupBox *TiberiumPage::newFrame(int left, int top, int width, int height)
{
    auto *frame = new QGroupBox(this);
    frame->setGeometry(Twips::rect(left, top, width, height));
    // A frame takes all of the extra width.
    m_growth.add(frame, {.width = 1});
    return frame;
}

void TiberiumPage::createUpperFrame()
{
    QGroupBox *frame = newFrame(FrameLeft, UpperFrameTop, FrameWidth, UpperFrameHeight);
    for (int i = 0; i < SwitchCount; ++i) {
        const SwitchRow &row = Switches[i];
        auto *box = new QCheckBox(tr(row.caption), frame);
        box->setObjectName(row.name.toString());
        placeButton(box, row.left, SwitchTop, row.width, SwitchHeight);
        m_switches[i] = box;
        // i is captured by value, so each check box writes its own row.
        connect(box, &QCheckBox::toggled, this, [this, i] { onSwitchToggled(i); });

        PictureButton *button =
            PageControls::newDefaultButton(frame, row.defaultName.toString(), row.defaultLeft, SwitchTop);
        PageControls::setDefault(button, Yes.toString());
        connect(button, &PictureButton::clicked, this, [this, i] { useSwitchDefault(i); });
    }
    for (int i = 0; i < GeneralTextCount; ++i) {
        // The text each box holds until fillPage puts the file's value in.
        const TextBoxPlace place{QStringLiteral("Text4"), GeneralTextLeft, GeneralTextWidth,
                                 GeneralDefaultLeft};
        const auto [box, button] = newTextRow(frame, GeneralTexts[i], place, m_growth);
        m_generalTexts[i] = box;
        connect(box, &QLineEdit::textChanged, this, [this, i] { onGeneralTextChanged(i); });
        // The structured bindings are copied into named captures, since C++17 lambdas cannot
        // capture them directly.
        connect(button, &PictureButton::clicked, this,
                [this, box = box, button = button] { useTextDefault(box, button); });
    }
}

void TiberiumPage::createLowerFrame()
{
    QGroupBox *frame = newFrame(FrameLeft, LowerFrameTop, FrameWidth, LowerFrameHeight);
    auto *image = new QLabel(frame);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(SharpPicture::load(QString::fromLatin1(PicturePaths::TiberiumImage)));
    image->move(Twips::point(ImageLeft, ImageTop));
    // adjustSize gives the label the picture's size.
    image->adjustSize();

    for (int k = 0; k < KindCount; ++k) {
        const Kind &kind = Kinds[k];
        auto *option = new QRadioButton(tr(kind.caption), frame);
        option->setObjectName(kind.name.toString());
        placeButton(option, OptionLeft, kind.top, OptionWidth, OptionHeight);
        QPalette palette = option->palette();
        // The kind's colour made readable on the window background, used for the caption text.
        const QColor colour = ReadableColour::on(kind.colour, palette.color(QPalette::Window));
        palette.setColor(QPalette::WindowText, colour);
        palette.setColor(QPalette::ButtonText, colour);
        option->setPalette(palette);
        m_kinds[k] = option;
    }
    // Selected before the handlers are connected: green is shown from the start.
    m_kinds[0]->setChecked(true);
    for (int k = 0; k < KindCount; ++k) {
        // toggled fires for the option turned off as well as the one turned on; the test lets only
        // the newly checked kind fill the texts.
        connect(m_kinds[k], &QRadioButton::toggled, this, [this, k](bool checked) {
            if (checked)
                onKindSelected(k);
        });
    }

    for (int i = 0; i < KindTextCount; ++i) {
        const TextBoxPlace place{QStringLiteral("Text1"), KindTextLeft, KindTextWidth, KindDefaultLeft};
        const auto [box, button] = newTextRow(frame, KindTexts[i], place, m_growth);
        m_kindTexts[i] = box;
        // Kept so that onKindSelected can put each kind's own defaults on these buttons.
        m_kindTextDefaults[i] = button;
        connect(box, &QLineEdit::textChanged, this, [this, i] { onKindTextChanged(i); });
        connect(button, &PictureButton::clicked, this,
                [this, box = box, button = button] { useTextDefault(box, button); });
    }
}

void TiberiumPage::FillTiberiumPage()
{
    // Always index 0 (green), whichever kind was shown before.
    fillPage(0);
}

void TiberiumPage::RefillShownKind()
{
    // Finds the first checked option, falling back to the last one; with the second option
    // checked, shown ends at 1.
    int shown = 0;
    while (shown + 1 < int(m_kinds.size()) && !m_kinds[shown]->isChecked())
        ++shown;
    fillPage(shown);
}

void TiberiumPage::fillPage(int kind)
{
    // Restored when fillPage returns; the nested onKindSelected sets and restores it on its own.
    const QScopedValueRollback filling(m_filling, true);
    for (int i = 0; i < SwitchCount; ++i)
        m_switches[i]->setChecked(
            GameValue::IsYes(m_work.Value(GeneralSection, TiberiumValues::Switches[i].key)));
    for (int i = 0; i < GeneralTextCount; ++i)
        m_generalTexts[i]->setText(m_work.Value(GeneralSection, TiberiumValues::GeneralTexts[i].key));
    // Run explicitly as well: when the kind was already selected, selecting it runs nothing.
    m_kinds[kind]->setChecked(true);
    onKindSelected(kind);
}

void TiberiumPage::onSwitchToggled(int i)
{
    // The line keeps its spelling: true/false stay so.
    const QStringView key = TiberiumValues::Switches[i].key;
    // SwitchWord also gets the file's current word, so the new word can follow its spelling.
    const QString value =
        GameValue::SwitchWord(m_work.Value(GeneralSection, key), m_switches[i]->isChecked());
    storeGeneralValue(TiberiumValues::Switches[i], value);
}

void TiberiumPage::onGeneralTextChanged(int i)
{
    storeGeneralValue(TiberiumValues::GeneralTexts[i], m_generalTexts[i]->text());
}

void TiberiumPage::storeGeneralValue(const TiberiumValues::Row &row, const QString &value)
{
    writeUserValue(GeneralSection, row.key, value);
    markValues();
}

void TiberiumPage::onKindTextChanged(int i)
{
    // The value goes to the checked kind's section: index 0 while the first option is checked,
    // index 1 otherwise.
    const TiberiumValues::Kind &kind = TiberiumValues::Kinds[m_kinds[0]->isChecked() ? 0 : 1];
    const TiberiumValues::Row &row = TiberiumValues::KindTexts[i];
    const QString text = m_kindTexts[i]->text();
    writeUserValue(kind.section, row.key, text);
    // Where the kind names a copy section, the same value goes there too, so both sections hold
    // equal values.
    if (!kind.copySection.isEmpty())
        writeUserValue(kind.copySection, row.key, text);
    markValues();
}

void TiberiumPage::onKindSelected(int k)
{
    // Showing a kind only shows its values; the texts' change handling records them.
    const QScopedValueRollback filling(m_filling, true);
    for (int i = 0; i < KindTextCount; ++i)
        m_kindTexts[i]->setText(
            m_work.Value(TiberiumValues::Kinds[k].section, TiberiumValues::KindTexts[i].key));
    // Each kind has its own defaults, so the buttons are retagged every time a kind is shown.
    for (int i = 0; i < KindTextCount; ++i)
        PageControls::setDefault(m_kindTextDefaults[i], Kinds[k].defaults[i].toString());
    markValues();
    // The tooltips are rebuilt because the kind rows now read another section.
    explainValues();
}

void TiberiumPage::explainValues()
{
    for (int i = 0; i < SwitchCount; ++i)
        explain(m_switches[i], SectionKind::General, GeneralSection, TiberiumValues::Switches[i].key);
    for (int i = 0; i < GeneralTextCount; ++i)
        explain(m_generalTexts[i], SectionKind::General, GeneralSection, TiberiumValues::GeneralTexts[i].key);
    const QStringView kind = TiberiumValues::Kinds[m_kinds[0]->isChecked() ? 0 : 1].section;
    for (int i = 0; i < KindTextCount; ++i)
        explain(m_kindTexts[i], SectionKind::Tiberium, kind, TiberiumValues::KindTexts[i].key);
}

void TiberiumPage::explain(QWidget *control, SectionKind kind, QStringView section, QStringView key) const
{
    // The default and the comment come from the defaults document, and the description comes from
    // KeyReference by section kind and key.
    const KeyValueType defaults = m_defaults.KeyValue(section, key);
    control->setToolTip(KeyToolTip::Text(key.toString(), defaults.Value,
                                         KeyReference::Shared().Find(kind, key), defaults.Comment));
}

void TiberiumPage::markValues()
{
    for (int i = 0; i < SwitchCount; ++i)
        DifferenceMark::set(m_switches[i], differs(GeneralSection, TiberiumValues::Switches[i].key));
    for (int i = 0; i < GeneralTextCount; ++i)
        DifferenceMark::set(m_generalTexts[i], differs(GeneralSection, TiberiumValues::GeneralTexts[i].key));
    const QStringView kind = TiberiumValues::Kinds[m_kinds[0]->isChecked() ? 0 : 1].section;
    for (int i = 0; i < KindTextCount; ++i)
        DifferenceMark::set(m_kindTexts[i], differs(kind, TiberiumValues::KindTexts[i].key));
}

bool TiberiumPage::differs(QStringView section, QStringView key) const
{
    // GameValue::Same decides equality, so two spellings that the game reads alike are not marked.
    return !GameValue::Same(m_work.Value(section, key), m_defaults.Value(section, key));
}

void TiberiumPage::ShowKindOf(const QString &section)
{
    // Checking an option runs onKindSelected through its toggled handler; an option that is
    // already checked causes no change, and a section that matches no kind leaves the page as it
    // was.
    for (int k = 0; k < KindCount; ++k) {
        const TiberiumValues::Kind &kind = TiberiumValues::Kinds[k];
        if (UpperCase::equal(section, kind.section) ||
            (!kind.copySection.isEmpty() && UpperCase::equal(section, kind.copySection)))
            m_kinds[k]->setChecked(true);
    }
}

void TiberiumPage::writeUserValue(QStringView section, QStringView key, const QString &value)
{
    // Filling the page puts the file's values into its controls: nothing to write.
    if (m_filling)
        return;
    // Set during the write, so the Changed signal that SetValue may emit reaches followDocument
    // marked as this page's own.
    const QScopedValueRollback storing(m_storing, true);
    m_work.SetValue(section, key, value);
}

void TiberiumPage::followDocument(const QString &section)
{
    // An edit made elsewhere (a table) shows at once; a change of everything fills the page anew.
    if (!m_storing && !section.isEmpty() && isVisible())
        RefillShownKind();
}

void TiberiumPage::useSwitchDefault(int i)
{
    // Records again even when the box was already checked.
    m_switches[i]->setChecked(true);
    // setChecked(true) on a box that is already checked emits no toggled, hence the explicit call;
    // when the box did toggle, the same word is written a second time.
    onSwitchToggled(i);
}

void TiberiumPage::useTextDefault(QLineEdit *box, const PictureButton *button)
{
    // The tag holds the row's current default; setting the text runs the box's textChanged
    // handler, which writes the value.
    box->setText(WidgetTag::of(button));
}
