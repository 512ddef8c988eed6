#pragma once

#include <QLabel>
#include <QPixmap>

class UnitNameLabel;

// One row of the picture column: a unit's picture, or the default picture with the
// unit's name written over it. Rows are created once and reused.
class UnitPictureRow : public QLabel {
    Q_OBJECT

public:
    explicit UnitPictureRow(QWidget *parent = nullptr);

    // Without a picture of its own (a null ownPicture) the row shows defaultPicture and the name label.
    void ShowUnit(const QPixmap &ownPicture, const QPixmap &defaultPicture, const QString &unitName,
                  bool selected);
    // Hides the row and its name label.
    void ClearRow();
    QPixmap ShownPicture() const { return pixmap(); }
    UnitNameLabel *NameLabel() const { return m_nameLabel; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    UnitNameLabel *m_nameLabel;
};
