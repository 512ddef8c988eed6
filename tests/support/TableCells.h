#pragma once

#include "SectionValuesModel.h"

#include <QModelIndex>
#include <QString>

class FrmAllValues;
class QLineEdit;

// The "Alle Werte" table worked as a user works it: cells found by key, double-clicked where they
// are seen, typed into.
namespace TableCells {

// The shown cell of key's first row in column; invalid when the table has no such row.
QModelIndex cellOf(const FrmAllValues &table, const QString &key, int column);
QString shownValue(const FrmAllValues &table, const QString &key);
// The point of a cell in its window, where the user sees it.
QPoint pointOf(const FrmAllValues &table, const QModelIndex &cell);
// Double-clicks key's row in column where it is seen and replaces the value by typing; gives the
// cell's editor, still open.
QLineEdit *typeIntoCell(FrmAllValues &table, const QString &key, const QString &text, int column);
// As typeIntoCell, ended with Enter.
void editCell(FrmAllValues &table, const QString &key, const QString &text,
              int column = SectionValuesModel::ValueColumn);

} // namespace TableCells
