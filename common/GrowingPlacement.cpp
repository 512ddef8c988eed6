/*
 * Records each widget's geometry at add() as its design. apply sets every widget still alive to
 * that design plus its shares of the extra room, with negative room counted as none. A share of
 * 0.5 of 101 extra pixels gives qRound(50.5) = 51.
 */
#include "GrowingPlacement.h"

#include <QtMath>
#include <algorithm>

void GrowingPlacement::add(QWidget *widget, Share share)
{
    m_entries.append({widget, widget->geometry(), share});
}

void GrowingPlacement::apply(QSize extra) const
{
    const int dx = std::max(extra.width(), 0);
    const int dy = std::max(extra.height(), 0);
    const auto part = [](int room, qreal share) { return qRound(room * share); };
    for (const Entry &entry : m_entries) {
        if (!entry.widget)
            continue;
        const QRect &d = entry.design;
        entry.widget->setGeometry(d.x() + part(dx, entry.share.left), d.y() + part(dy, entry.share.top),
                                  d.width() + part(dx, entry.share.width),
                                  d.height() + part(dy, entry.share.height));
    }
}
