#pragma once

#include "SectionKind.h"

#include "GrowingPlacement.h"
#include "TiberiumValues.h"

#include <QWidget>

#include <array>

class RulesDocument;
class PictureButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// The page of the tab "Tiberium". It keeps no values of its own: every user edit of one of
// its controls goes straight into the working file; every change of them is recorded.
class TiberiumPage : public QWidget {
    Q_OBJECT

public:
    TiberiumPage(RulesDocument &work, const RulesDocument &defaults, QWidget *parent = nullptr);

    // Shows the working values, always on green Tiberium.
    void FillTiberiumPage();
    // Fills the page anew from the working file, keeping the Tiberium kind shown.
    void RefillShownKind();
    // Shows the kind whose values section holds (ignoring case); nothing for another section.
    void ShowKindOf(const QString &section);

    static constexpr int SwitchCount = int(TiberiumValues::Switches.size());
    static constexpr int GeneralTextCount = int(TiberiumValues::GeneralTexts.size());
    static constexpr int KindTextCount = int(TiberiumValues::KindTexts.size());
    static constexpr int KindCount = int(TiberiumValues::Kinds.size());

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void createUpperFrame();
    void createLowerFrame();
    QGroupBox *newFrame(int left, int top, int width, int height);

    void onSwitchToggled(int i);
    void onGeneralTextChanged(int i);
    void storeGeneralValue(const TiberiumValues::Row &row, const QString &value);
    void onKindTextChanged(int i);
    void onKindSelected(int kind);
    // Marks every shown value that differs from its default as the game reads both.
    void markValues();
    bool differs(QStringView section, QStringView key) const;
    // Every shown value's tooltip: its key, default, type and description.
    void explainValues();
    void explain(QWidget *control, SectionKind kind, QStringView section, QStringView key) const;
    void fillPage(int kind);
    void writeUserValue(QStringView section, QStringView key, const QString &value);
    void followDocument(const QString &section);
    void useSwitchDefault(int i);
    void useTextDefault(QLineEdit *box, const PictureButton *button);

    RulesDocument &m_work;
    const RulesDocument &m_defaults;
    GrowingPlacement m_growth; // frames and boxes as the page widens
    bool m_filling = false;
    bool m_storing = false; // the document's change is the page's own edit
    std::array<QCheckBox *, SwitchCount> m_switches{};               // Check1, Check2
    std::array<QLineEdit *, GeneralTextCount> m_generalTexts{};      // Text4 ... Text7
    std::array<QLineEdit *, KindTextCount> m_kindTexts{};            // Text1 ... Text3
    std::array<QRadioButton *, KindCount> m_kinds{};                 // Option1, Option2
    std::array<PictureButton *, KindTextCount> m_kindTextDefaults{}; // DefBttn8 ... DefBttn10
};
