#pragma once

#include <QLabel>
#include <QPixmap>

class UnitNameLabel;

// One row of the picture column: a unit's picture, or the default picture with the
// unit's name written over it; a row wider than its picture shows name and id beside it.
// Rows are created once and reused.
class UnitPictureRow : public QLabel {
    Q_OBJECT

public:
    explicit UnitPictureRow(QWidget *parent = nullptr);

    // Without a picture of its own (a null ownPicture) the row shows defaultPicture and the name label.
    void ShowUnit(const QPixmap &ownPicture, const QPixmap &defaultPicture, const QString &unitName,
                  const QString &unitId, bool selected);
    // Hides the row and its name label.
    void ClearRow();
    QPixmap ShownPicture() const { return pixmap(); }
    UnitNameLabel *NameLabel() const { return m_nameLabel; }
    // The name and id beside the picture; hidden while the row is no wider than its picture.
    QLabel *BesideLabel() const { return m_besideLabel; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    UnitNameLabel *m_nameLabel;
    QLabel *m_besideLabel;
};
