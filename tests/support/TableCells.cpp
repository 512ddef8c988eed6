/*
 * Finds cells of the "Alle Werte" table by the text in its key column and works them with mouse
 * and keyboard. typeIntoCell double-clicks the cell at its position in the window. It takes the
 * editor that then has focus, selects all and types. editCell adds Enter and waits until the
 * editor is gone or hidden.
 */
#include "TableCells.h"

#include "FrmAllValues.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QtTest>

namespace TableCells {

QModelIndex cellOf(const FrmAllValues &table, const QString &key, int column)
{
    const QAbstractItemModel *model = table.Table->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        // The first row whose key matches wins; later rows with the same key are never reached.
        if (model->index(row, SectionValuesModel::KeyColumn).data().toString() == key)
            return model->index(row, column);
    }
    // An invalid index when no row has the key.
    return {};
}

QString shownValue(const FrmAllValues &table, const QString &key)
{
    return cellOf(table, key, SectionValuesModel::ValueColumn).data().toString();
}

QPoint pointOf(const FrmAllValues &table, const QModelIndex &cell)
{
    QWidget *viewport = table.Table->viewport();
    // The cell's centre is mapped from the viewport to the window, because the double-click below
    // is sent to the window handle.
    return viewport->mapTo(table.Table->window(), table.Table->visualRect(cell).center());
}

QLineEdit *typeIntoCell(FrmAllValues &table, const QString &key, const QString &text, int column)
{
    const QModelIndex cell = cellOf(table, key, column);
    if (!cell.isValid())
        qFatal("no row %s", qPrintable(key));
    QTest::mouseDClick(table.windowHandle(), Qt::LeftButton, {}, pointOf(table, cell));
    // The double-click must have opened a QLineEdit editor with focus; otherwise the process
    // stops.
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (!editor)
        qFatal("no cell editor");
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    return editor;
}

void editCell(FrmAllValues &table, const QString &key, const QString &text, int column)
{
    // QPointer turns null if the table deletes the editor when it commits.
    QPointer<QLineEdit> editor = typeIntoCell(table, key, text, column);
    QTest::keyClick(editor, Qt::Key_Return);
    // The table stores the value and closes its editor once back in the event loop.
    QTRY_VERIFY(editor.isNull() || !editor->isVisible());
}

} // namespace TableCells
