/*
 * Orders a page's Tab stops the way the page reads. Stops picks the focusable descendants. Apply
 * sorts them by a place computed from each widget's top-left corner in page pixels, then links
 * neighbours with QWidget::setTabOrder.
 */
#include "TabChain.h"

#include <QComboBox>
#include <QScrollArea>
#include <algorithm>
#include <tuple>

namespace {

// The place compares field by field: region, then left column before right, then y, then x. With
// regions {bottom 100, split 200} and a default one, (250,40) gives (0,true,40,250) and sorts
// after (10,90), which gives (0,false,90,10).
std::tuple<qsizetype, bool, int, int> readingPlace(const QWidget *page, const QWidget *stop,
                                                   const QList<TabChain::Region> &regions)
{
    const QPoint at = stop->mapTo(page, QPoint(0, 0));
    qsizetype region = 0;
    while (region < regions.size() - 1 && at.y() >= regions.at(region).bottom)
        ++region;
    const bool right = at.x() >= regions.at(region).columnSplit;
    return {region, right, at.y(), at.x()};
}

} // namespace

QList<QWidget *> TabChain::Stops(const QWidget *page)
{
    QList<QWidget *> stops;
    const QList<QWidget *> descendants = page->findChildren<QWidget *>();
    for (QWidget *widget : descendants) {
        const bool insideComposite = qobject_cast<QComboBox *>(widget->parentWidget());
        const bool plainScrollArea = qobject_cast<QScrollArea *>(widget);
        // A drop-down's list is a window of its own.
        const bool ownWindow = widget->window() != page->window();
        if ((widget->focusPolicy() & Qt::TabFocus) && !insideComposite && !plainScrollArea && !ownWindow)
            stops.append(widget);
    }
    return stops;
}

void TabChain::Apply(QWidget *page, QList<QWidget *> stops, const QList<Region> &regions)
{
    std::stable_sort(stops.begin(), stops.end(), [&](const QWidget *a, const QWidget *b) {
        return readingPlace(page, a, regions) < readingPlace(page, b, regions);
    });
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops.at(i - 1), stops.at(i));
}
