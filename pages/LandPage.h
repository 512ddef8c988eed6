#pragma once

#include "GrowingPlacement.h"
#include <QWidget>

#include <array>

class RulesDocument;
class PictureButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// The page of the tab "Gelände": one terrain type at a time, its buildability and its
// movement speeds. It keeps no values of its own; edits go straight into the document.
class LandPage : public QWidget {
    Q_OBJECT

public:
    static constexpr int LandTypeCount = 12;
    static constexpr int MovementCount = 6;

    LandPage(RulesDocument &work, const RulesDocument &defaults, QWidget *parent = nullptr);

    // Shows "Normales Gras", whatever was shown before.
    void SelectFirstLandType();
    // Fills the shown terrain type anew from the working file.
    void RefillShownLandType();
    // Shows terrain type section (ignoring case); nothing for another section.
    void SelectLandType(const QString &section);

    // False while a terrain type is being filled in; percentages are then not written.
    bool LandFilled() const { return m_landFilled; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void createLandTypes();
    void createBuildable();
    void createMovementRows();

    QString shownSection() const;
    // Marks every shown value that differs from its default as the game reads both.
    void markValues();
    void onLandTypeSelected(int k);
    void onBuildableToggled();
    void useBuildableDefault();
    void onPassableToggled(int i);
    void onPercentChanged(int i);
    void onPercentLeft(int i);
    void usePercentDefault(int i);
    void storeValue(const QString &section, QStringView key, const QString &value);
    void followDocument(const QString &section);

    RulesDocument &m_work;
    const RulesDocument &m_defaults;
    GrowingPlacement m_growth; // the speed boxes as the page widens
    bool m_landFilled = false;
    bool m_storing = false; // the document's change is the page's own edit
    QGroupBox *Frame3 = nullptr;
    QLabel *LandPrev = nullptr;
    QCheckBox *Check3 = nullptr;
    PictureButton *DefBau = nullptr;
    std::array<QRadioButton *, LandTypeCount> OptLandType{};
    std::array<QLabel *, MovementCount> LandLabel{};
    std::array<QCheckBox *, MovementCount> Passable{};
    std::array<PictureButton *, MovementCount> DefLand{};
    std::array<QLineEdit *, MovementCount> Perzent{};
};
