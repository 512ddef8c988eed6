#pragma once

#include "InsetFrame.h"

#include <QList>

class UnitPictureRow;

// The picture column (ImgShape): a frame holding a pool of picture rows, 765 twips apart.
class UnitPictureColumn : public InsetFrame {
    Q_OBJECT

public:
    explicit UnitPictureColumn(QWidget *parent = nullptr);

    // Creates the rows 1 to count that do not exist yet.
    void EnsureRows(int count);
    int RowCount() const { return static_cast<int>(m_rows.size()); }
    // Row n, 1-based; nullptr when it was never created.
    UnitPictureRow *Row(int n) const;
    // Every row, also those created later, is this wide (a picture's width unless names show beside).
    void SetRowWidth(int pixels);

signals:
    void rowClicked(int n);

private:
    QList<UnitPictureRow *> m_rows;
    int m_rowWidth;
};
