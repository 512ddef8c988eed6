#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

// Places widgets at their designed geometry plus shares of the room that their page has beyond
// its design size: at the design size every widget stands exactly where it was designed.
class GrowingPlacement {
public:
    // Parts of the extra width and height that move a widget (left, top) or enlarge it.
    struct Share {
        qreal left = 0;
        qreal width = 0;
        qreal top = 0;
        qreal height = 0;
    };

    // Takes the widget's present geometry as its design.
    void add(QWidget *widget, Share share);
    // Extra: the room beyond the design size in pixels; what is below zero counts as none.
    void apply(QSize extra) const;

private:
    struct Entry {
        QPointer<QWidget> widget;
        QRect design;
        Share share;
    };
    QList<Entry> m_entries;
};
