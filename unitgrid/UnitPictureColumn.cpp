/*
 * A column that grows a pool of 1-based picture rows. Rows are only ever added, never removed, and
 * each one is placed at (n-1)*765 twips. A click on row n is re-emitted as rowClicked(n).
 */
#include "UnitPictureColumn.h"

#include "Twips.h"
#include "UnitGridScroll.h"
#include "UnitPictureRow.h"

UnitPictureColumn::UnitPictureColumn(QWidget *parent)
    : InsetFrame(parent), m_rowWidth(Twips::toPixels(UnitGridScroll::PictureWidth))
{
    Viewport()->setAutoFillBackground(true);
}

void UnitPictureColumn::EnsureRows(int count)
{
    // Row numbers continue from the existing count. EnsureRows(3) with one row already there
    // creates rows 2 and 3, at 765 and 1530 twips.
    while (RowCount() < count) {
        auto *row = new UnitPictureRow(Viewport());
        const int n = RowCount() + 1;
        row->setObjectName(QStringLiteral("UImage(%1)").arg(n));
        row->setGeometry(0, Twips::toPixels((n - 1) * UnitGridScroll::RowHeight), m_rowWidth,
                         Twips::toPixels(UnitGridScroll::RowHeight));
        connect(row, &UnitPictureRow::clicked, this, [this, n] { emit rowClicked(n); });
        m_rows.append(row);
    }
}

UnitPictureRow *UnitPictureColumn::Row(int n) const
{
    return n >= 1 && n <= RowCount() ? m_rows.at(n - 1) : nullptr;
}

void UnitPictureColumn::SetRowWidth(int pixels)
{
    // The width is stored so that rows created later by EnsureRows get the same width.
    m_rowWidth = pixels;
    for (UnitPictureRow *row : m_rows)
        row->resize(pixels, row->height());
}
