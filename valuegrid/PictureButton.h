#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A borderless box that shows a picture at its top left corner, on the background of the
// page beneath, and acts as a button.
class PictureButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit PictureButton(const QPixmap &picture, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};
