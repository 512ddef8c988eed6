#include "DifferenceMark.h"

#include <QColor>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace {
constexpr char MarkedProperty[] = "differenceMarked";
constexpr char PaletteProperty[] = "paletteBeforeMark";
constexpr char AutoFillProperty[] = "autoFillBeforeMark";
} // namespace

namespace DifferenceMark {

void set(QWidget *field, bool differs)
{
    if (isSet(field) == differs)
        return;
    field->setProperty(MarkedProperty, differs);
    if (differs) {
        field->setProperty(PaletteProperty, field->palette());
        field->setProperty(AutoFillProperty, field->autoFillBackground());
        QPalette palette = field->palette();
        // A check box fills its band with the Button colour, a dark one in a dark theme.
        for (const QPalette::ColorRole band : {QPalette::Base, QPalette::Window, QPalette::Button})
            palette.setColor(band, tint());
        for (const QPalette::ColorRole text : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            palette.setColor(text, tintText());
        field->setPalette(palette);
        // A check box draws no background of its own.
        field->setAutoFillBackground(true);
    } else {
        field->setPalette(field->property(PaletteProperty).value<QPalette>());
        field->setAutoFillBackground(field->property(AutoFillProperty).toBool());
    }
    QFont font = field->font();
    font.setBold(differs);
    field->setFont(font);
}

bool isSet(const QWidget *field)
{
    return field->property(MarkedProperty).toBool();
}

} // namespace DifferenceMark
