/*
 * Marks a number field with a red frame and an explaining tooltip when its text is not empty per
 * GameValue::Text and GameValue::LeadingNumber finds no number at its start. The mark is kept as a
 * dynamic property on the box, which is what isShown reads.
 */
#include "NumberFieldMark.h"

#include "GameValue.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace {

constexpr char MarkedProperty[] = "unreadableNumber";

bool unreadable(const QString &text)
{
    return !GameValue::Text(text).isEmpty() && !GameValue::LeadingNumber(text);
}

} // namespace

namespace NumberFieldMark {

void show(QLineEdit *box, const QString &designToolTip)
{
    const bool marked = unreadable(box->text());
    // Leaves the style sheet and tooltip untouched when the mark already matches the text and an
    // unmarked box already shows the design tooltip.
    if (marked == isShown(box) && (marked || box->toolTip() == designToolTip))
        return;
    box->setProperty(MarkedProperty, marked);
    box->setStyleSheet(marked ? QStringLiteral("QLineEdit { border: 2px solid #d01010; }") : QString());
    box->setToolTip(
        marked ? QCoreApplication::translate("NumberFieldMark",
                                             "Das Spiel liest hier keine Zahl: der Wert beginnt nicht mit "
                                             "einer Zahl.\n%1")
                     .arg(designToolTip)
               : designToolTip);
}

bool isShown(const QLineEdit *box)
{
    return box->property(MarkedProperty).toBool();
}

} // namespace NumberFieldMark
