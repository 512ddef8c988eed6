#pragma once

#include <QPalette>
#include <QWidget>

// The design lays its pages and rows on a white sheet. The sheet takes the palette's Base
// colour and its text the Text colour of the same palette: white with dark text in a light
// theme, dark with light text in a dark one. White alone would leave a dark theme's light
// text on it unreadable.
namespace SheetColours {

inline void apply(QWidget *widget)
{
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, palette.color(group, QPalette::Base));
        palette.setColor(group, QPalette::WindowText, palette.color(group, QPalette::Text));
    }
    widget->setPalette(palette);
}

} // namespace SheetColours
