/*
 * A modal tool dialog for picking one building from the list given by SetBList. Three radio
 * buttons narrow the choice to all buildings, or to the ids in SetLists' GDI or Nod list, and each
 * one refills the sorted combo through applyFilter. Every show resets the result to "-1" and the
 * filter to all. OK looks the chosen name up and stores that building's index as decimal text,
 * while Cancel stores "-1".
 */
#include "FrmSelBuilding.h"

#include "Twips.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>

FrmSelBuilding::FrmSelBuilding(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(tr("Gebäude auswählen"));
    setModal(true);
    setFixedSize(Twips::size(5145, 1575));
    createControls();
}

void FrmSelBuilding::createControls()
{
    // Builds one radio button. Only the toggle to checked calls applyFilter, so the button that is
    // being unchecked does not refill the combo a second time.
    const auto option = [this](const char *caption, int left, FilterState state) {
        auto *button = new QRadioButton(tr(caption), this);
        button->setGeometry(Twips::rect(left, 120, 1095, 255));
        connect(button, &QRadioButton::toggled, this, [this, state](bool checked) {
            if (checked)
                applyFilter(state);
        });
        return button;
    };
    m_optAll = option(QT_TR_NOOP("alle"), 1680, AllBuildings);
    m_optGdi = option(QT_TR_NOOP("GDI"), 2880, GdiBuildings);
    m_optNod = option(QT_TR_NOOP("Nod"), 4080, NodBuildings);

    auto *label = new QLabel(tr("Gebäude:"), this);
    label->setGeometry(Twips::rect(120, 480, 1455, 315));

    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("Combo1"));
    m_combo->setGeometry(Twips::rect(1680, 480, 3375, 315));

    m_ok = new QPushButton(tr("&OK"), this);
    m_ok->setGeometry(Twips::rect(2520, 1080, 1215, 375));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &FrmSelBuilding::accept);

    auto *cancel = new QPushButton(tr("&Abbrechen"), this);
    cancel->setGeometry(Twips::rect(3840, 1080, 1215, 375));
    connect(cancel, &QPushButton::clicked, this, &FrmSelBuilding::reject);
}

void FrmSelBuilding::SetBList(const QList<std::shared_ptr<const BuildingType>> &BList, qint16 Count)
{
    // Keeps the first Count buildings, with Count held to 0..size: a Count of 500 on 401 entries
    // keeps 401, and a negative Count keeps none. Indexes stay those of BList.
    m_buildings = BList.first(std::clamp<qsizetype>(Count, 0, BList.size()));
}

void FrmSelBuilding::SetLists(const QStringList &NODUnitList, const QStringList &GDIUnitList)
{
    m_nodList = NODUnitList;
    m_gdiList = GDIUnitList;
}

void FrmSelBuilding::showEvent(QShowEvent *event)
{
    // m_filterState is set before the button is checked, so any toggle reaches applyFilter with
    // the current state and returns at once. The combo is then filled only once, by the fillCombo
    // call below.
    m_retBuildingIndex = QStringLiteral("-1");
    m_filterState = AllBuildings;
    m_optAll->setChecked(true);
    fillCombo(allNames());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void FrmSelBuilding::applyFilter(FilterState state)
{
    // Choosing the filter that is already shown keeps the combo and its selection as they are.
    if (state == m_filterState)
        return;
    switch (state) {
    case AllBuildings:
        fillCombo(allNames());
        break;
    case GdiBuildings:
        fillCombo(namesOf(m_gdiList));
        break;
    case NodBuildings:
        fillCombo(namesOf(m_nodList));
        break;
    }
    m_filterState = state;
}

void FrmSelBuilding::fillCombo(const QStringList &names)
{
    QStringList sorted = names;
    // The stable sort keeps names that are equal when case is ignored in the order they were
    // collected, which is building-list order for allNames and id order for namesOf.
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    m_combo->clear();
    m_combo->addItems(sorted);
    m_combo->setCurrentIndex(sorted.isEmpty() ? -1 : 0);
    // Without an entry there is nothing that "&OK" could return.
    m_ok->setEnabled(!sorted.isEmpty());
}

QStringList FrmSelBuilding::allNames() const
{
    QStringList names;
    for (const auto &building : m_buildings)
        names.append(building->UnitName);
    return names;
}

QStringList FrmSelBuilding::namesOf(const QStringList &ids) const
{
    QStringList names;
    // Goes through the ids in list order. The match is case-sensitive, the first building with
    // that id wins, and an id that no building has is skipped.
    for (const QString &id : ids) {
        const auto found = std::find_if(m_buildings.cbegin(), m_buildings.cend(),
                                        [&id](const auto &building) { return building->SektionName == id; });
        if (found != m_buildings.cend())
            names.append((*found)->UnitName);
    }
    return names;
}

void FrmSelBuilding::accept()
{
    // With an empty combo the dialog stays open and the result stays unchanged.
    if (m_combo->count() == 0)
        return;
    const QString chosen = m_combo->currentText();
    // The chosen text is matched by UnitName, so when two buildings share a name the first one's
    // index is returned. A name that is not found leaves the dialog open.
    const auto found = std::find_if(m_buildings.cbegin(), m_buildings.cend(),
                                    [&chosen](const auto &building) { return building->UnitName == chosen; });
    if (found == m_buildings.cend())
        return;
    m_retBuildingIndex = QString::number(found - m_buildings.cbegin());
    QDialog::accept();
}

void FrmSelBuilding::reject()
{
    m_retBuildingIndex = QStringLiteral("-1");
    QDialog::reject();
}
