#pragma once

#include "GeneralPageKeys.h"

#include <QHash>
#include <QStringList>
#include <QWidget>
#include <array>

class CtlValueGrid;
class QComboBox;
class QLineEdit;
class QStringListModel;
class RulesDocument;

// The page of the tab "Allgemein" (AlgGrid): a category list above one value grid per
// category, of which only the chosen category's grid is visible.
class GeneralPage : public QWidget {
    Q_OBJECT

public:
    static constexpr int CategoryCount = GeneralPageKeys::CategoryCount;
    // The top of every value grid on the page, in twips.
    static constexpr int GridTop = 360;

    // Every edit goes into work.
    explicit GeneralPage(RulesDocument &work, QWidget *parent = nullptr);

    QComboBox *Combo1() const { return m_combo; }
    CtlValueGrid *VGrid(int index) const { return m_grids.at(index); }

    // Selects the first category and shows its grid, even when it was selected already; the
    // search learns the keys and descriptions of the grids as filled.
    void SelectFirstCategory();
    // Puts the cursor into the search field, which finds a key or a word of its description.
    void FocusSearch();
    QLineEdit *Search() const { return m_search; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void Combo1_Click();
    void onGridItemChange(int index, const QString &Item);
    // An edit of [General] made elsewhere (a table) shows in every grid that lists the key.
    void followDocument(const QString &section, const QString &key);
    void gatherHits();
    // The hits in the order that text finds them: exact keys, keys beginning with it, the rest.
    void rankHits(const QString &text);
    // Enter: the first hit that the text finds, as if chosen.
    void takeFirstHit();
    // Switches to the hit's category and scrolls its row into view.
    void showHit(const QString &hit);

    RulesDocument &m_work;
    QComboBox *m_combo;
    QLineEdit *m_search;
    QStringListModel *m_hits;
    QStringList m_listedHits;                          // every hit in the categories' order
    QHash<QString, std::pair<int, QString>> m_hitRows; // hit text: category and key
    std::array<CtlValueGrid *, CategoryCount> m_grids{};
    bool m_storing = false; // the document's change is the page's own edit, or the page follows one
};
