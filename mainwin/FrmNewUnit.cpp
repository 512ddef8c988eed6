/*
 * Sets up the two-field dialog for a copied unit: NewUnitId checks the typed id against index, and
 * the name field starts with the copied name.
 */
#include "FrmNewUnit.h"

#include "NewUnitId.h"

#include <QLineEdit>

FrmNewUnit::FrmNewUnit(const SektionIndex &index, const QString &copiedId, const QString &copiedName,
                       QWidget *parent)
    : TwoFieldDialog(
          tr("Einheit hinzufügen"), tr("Kopie von [%1]").arg(copiedId), tr("Kennung:"), tr("Name:"),
          [&index](const QString &id, const QString &) { return NewUnitId::Refusal(index, id); }, parent),
      TxtId(First), TxtName(Second)
{
    TxtId->setObjectName(QStringLiteral("TxtId"));
    TxtName->setObjectName(QStringLiteral("TxtName"));
    TxtName->setText(copiedName);
}

QString FrmNewUnit::NewId() const
{
    return TxtId->text();
}

QString FrmNewUnit::NewName() const
{
    return TxtName->text();
}
