/*
 * Builds the small widgets that the pages share and places them in twips through Twips: a default
 * button with the shared picture, the default value kept on that button as a widget tag with a
 * tooltip, and a row label sized to its text and centred on its box.
 */
#include "PageControls.h"

#include "PictureButton.h"
#include "PicturePaths.h"
#include "SharpPicture.h"
#include "Twips.h"
#include "WidgetTag.h"

#include <QLabel>
#include <QPixmap>

namespace PageControls {

namespace {
constexpr int DefaultButtonSize = 225;
} // namespace

PictureButton *newDefaultButton(QWidget *parent, const QString &name, int left, int top)
{
    auto *button = new PictureButton(SharpPicture::load(QString::fromLatin1(PicturePaths::DefaultButton)), parent);
    button->setObjectName(name);
    button->setGeometry(Twips::rect(left, top, DefaultButtonSize, DefaultButtonSize));
    return button;
}

void setDefault(PictureButton *button, const QString &value, const QString &shown)
{
    // The pages' default handlers read this tag back with WidgetTag::of and put it into the box.
    WidgetTag::set(button, value);
    button->setToolTip(QStringLiteral("Standard verwenden (") + shown + QLatin1Char(')'));
}

void setDefault(PictureButton *button, const QString &value)
{
    setDefault(button, value, value);
}

QLabel *newRowLabel(QWidget *parent, const QString &text, int left, int top, int boxHeight)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The width follows the caption's size hint, and the height is the box's height, so
    // AlignVCenter centres the caption on the box.
    label->setGeometry(
        QRect(Twips::point(left, top), QSize(label->sizeHint().width(), Twips::toPixels(boxHeight))));
    return label;
}

} // namespace PageControls
