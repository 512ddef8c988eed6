/*
 * A word-wrapping label that paints its own text. TextFlags adds TextWrapAnywhere when any
 * space-separated word is wider than the contents rectangle, so that word is broken instead of cut
 * off.
 */
#include "UnitNameLabel.h"

#include <QPainter>

UnitNameLabel::UnitNameLabel(QWidget *parent) : QLabel(parent)
{
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The name lies on the default picture, whose face is light in every theme.
    QPalette dark = palette();
    // The paint uses the color of foregroundRole, which is WindowText for a label, so this black
    // is what gets drawn.
    dark.setColor(QPalette::WindowText, Qt::black);
    setPalette(dark);
}

int UnitNameLabel::TextFlags() const
{
    int flags = int(alignment()) | Qt::TextWordWrap;
    const QFontMetrics metrics(font());
    const int width = contentsRect().width();
    for (const QString &word : text().split(u' ', Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > width)
            return flags | Qt::TextWrapAnywhere;
    }
    return flags;
}

void UnitNameLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), TextFlags(), text());
}
