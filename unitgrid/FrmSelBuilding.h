#pragma once

#include "UnitGridLists.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QPushButton;
class QRadioButton;

// "Gebäude auswählen": lets the user pick one building, filtered by faction. Hidden, not
// destroyed, after each use; its data is set afresh before the next.
class FrmSelBuilding : public QDialog {
    Q_OBJECT

public:
    explicit FrmSelBuilding(QWidget *parent = nullptr);

    void SetBList(const QList<std::shared_ptr<const BuildingType>> &BList, qint16 Count);
    void SetLists(const QStringList &NODUnitList, const QStringList &GDIUnitList);
    // The chosen building's index as decimal text, or "-1" when nothing was chosen.
    QString RetBuildingIndex() const { return m_retBuildingIndex; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    enum FilterState { AllBuildings = 1, GdiBuildings = 2, NodBuildings = 3 };

    void createControls();
    void applyFilter(FilterState state);
    void fillCombo(const QStringList &names);
    QStringList allNames() const;
    QStringList namesOf(const QStringList &ids) const;
    void accept() override;
    void reject() override;

    BuildingTypeList m_buildings;
    QStringList m_nodList;
    QStringList m_gdiList;
    FilterState m_filterState = AllBuildings;
    QString m_retBuildingIndex = QStringLiteral("-1");

    QRadioButton *m_optAll = nullptr;
    QRadioButton *m_optGdi = nullptr;
    QRadioButton *m_optNod = nullptr;
    QComboBox *m_combo = nullptr;
    QPushButton *m_ok = nullptr;
};
