#pragma once

#include <QString>

class PictureButton;
class QLabel;
class QWidget;

// Controls that the Tiberium and terrain pages both build, placed in twips.
namespace PageControls {

// The small picture button beside a box that puts the box back to its default.
PictureButton *newDefaultButton(QWidget *parent, const QString &name, int left, int top);

// Keeps value as the button's default; the tooltip shows shown.
void setDefault(PictureButton *button, const QString &value, const QString &shown);
// Keeps value as the button's default and shows it in the tooltip.
void setDefault(PictureButton *button, const QString &value);

// A label beside a box of boxHeight, its caption centred on the box.
QLabel *newRowLabel(QWidget *parent, const QString &text, int left, int top, int boxHeight);

} // namespace PageControls
