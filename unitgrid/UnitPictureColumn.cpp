#include "UnitPictureColumn.h"

#include "Twips.h"
#include "UnitGridScroll.h"
#include "UnitPictureRow.h"

UnitPictureColumn::UnitPictureColumn(QWidget *parent) : InsetFrame(parent)
{
    Viewport()->setAutoFillBackground(true);
}

void UnitPictureColumn::EnsureRows(int count)
{
    while (RowCount() < count) {
        auto *row = new UnitPictureRow(Viewport());
        const int n = RowCount() + 1;
        row->setObjectName(QStringLiteral("UImage(%1)").arg(n));
        row->setGeometry(
            Twips::rect(0, (n - 1) * UnitGridScroll::RowHeight, 1005, UnitGridScroll::RowHeight));
        connect(row, &UnitPictureRow::clicked, this, [this, n] { emit rowClicked(n); });
        m_rows.append(row);
    }
}

UnitPictureRow *UnitPictureColumn::Row(int n) const
{
    return n >= 1 && n <= RowCount() ? m_rows.at(n - 1) : nullptr;
}
