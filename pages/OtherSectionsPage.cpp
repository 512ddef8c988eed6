/*
 * Lists the working document's sections that OtherSections::Of picks from a view of its lines and
 * the weapon catalogue built from them, and lets a search text hide the names that do not match.
 * FillSectionsPage rebuilds the list and then reapplies the search, so a refill keeps the current
 * filter and, while it is still listed, the current section. Enter in the search, activating an
 * item and the button all go through chooseCurrent, which emits SectionChosen only for a current
 * item that the search leaves visible.
 */
#include "OtherSectionsPage.h"

#include "OtherSections.h"
#include "RulesDocument.h"
#include "WeaponCatalog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

OtherSectionsPage::OtherSectionsPage(const RulesDocument &work, QWidget *parent)
    : QWidget(parent), Search(new QLineEdit(this)), Sections(new QListWidget(this)),
      AllValues(new QPushButton(tr("Alle We&rte..."), this)), m_work(work)
{
    Search->setObjectName(QStringLiteral("SectionSearch"));
    Search->setPlaceholderText(tr("Abschnitt suchen"));
    Search->setClearButtonEnabled(true);
    Sections->setObjectName(QStringLiteral("Sections"));
    Sections->setToolTip(tr("Die Abschnitte, die keine andere Seite bearbeitet. Doppelklick: alle Werte"));
    AllValues->setObjectName(QStringLiteral("SectionAllValues"));
    AllValues->setToolTip(tr("Jeden Schlüssel des gewählten Abschnitts zeigen und bearbeiten"));

    auto *top = new QHBoxLayout;
    top->addWidget(Search, 1);
    top->addWidget(AllValues);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Sections, 1);

    connect(Search, &QLineEdit::textChanged, this, &OtherSectionsPage::applySearch);
    connect(Search, &QLineEdit::returnPressed, this, &OtherSectionsPage::chooseCurrent);
    connect(Sections, &QListWidget::itemActivated, this, &OtherSectionsPage::chooseCurrent);
    connect(AllValues, &QPushButton::clicked, this, &OtherSectionsPage::chooseCurrent);
}

void OtherSectionsPage::FillSectionsPage()
{
    // Taken before clear(), which drops every item and with it the current one; it is restored by
    // name at the end.
    const QString current = Sections->currentItem() ? Sections->currentItem()->text() : QString();
    const DocumentView view{m_work.Lines(), m_work.Index()};
    Sections->clear();
    Sections->addItems(OtherSections::Of(view, WeaponCatalog::Build(m_work.Lines(), m_work.Index())));
    // Hides the new items by the search text still in the box, and makes the first visible one
    // current.
    applySearch();
    if (!current.isEmpty())
        SelectSection(current);
}

bool OtherSectionsPage::SelectSection(const QString &section)
{
    for (int i = 0; i < Sections->count(); ++i) {
        QListWidgetItem *item = Sections->item(i);
        if (item->text().compare(section, Qt::CaseInsensitive) != 0)
            continue;
        // Clearing the search reruns applySearch through textChanged, which unhides every item
        // before this one is made current.
        if (item->isHidden())
            Search->clear();
        Sections->setCurrentItem(item);
        Sections->scrollToItem(item);
        return true;
    }
    return false;
}

void OtherSectionsPage::FocusSearch()
{
    Search->setFocus();
    Search->selectAll();
}

void OtherSectionsPage::applySearch()
{
    const QString text = Search->text();
    QListWidgetItem *first = nullptr;
    for (int i = 0; i < Sections->count(); ++i) {
        QListWidgetItem *item = Sections->item(i);
        // Every name contains the empty search text, so an empty box shows all items.
        item->setHidden(!item->text().contains(text, Qt::CaseInsensitive));
        if (!first && !item->isHidden())
            first = item;
    }
    // A current item that is still visible is kept; otherwise the first visible one becomes
    // current, or none when the search hides everything.
    if (!Sections->currentItem() || Sections->currentItem()->isHidden())
        Sections->setCurrentItem(first);
}

void OtherSectionsPage::chooseCurrent()
{
    if (QListWidgetItem *item = Sections->currentItem(); item && !item->isHidden())
        emit SectionChosen(item->text());
}
