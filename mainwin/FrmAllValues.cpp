/*
 * Shows every key of one section in a table over SectionValuesModel, with edits written through
 * the model into the working document. Filter text goes to a proxy that filters the key column
 * without case, so indexes from the view are mapped back to the model before it is read or
 * written. ShowSection clears the filter, loads the section, sets the heading and widens the
 * columns. Reload rereads the section and CommitOpenEdit pushes a half-typed cell into the model.
 * The window's size is remembered under "AlleWerte".
 */
#include "FrmAllValues.h"

#include "FrmNewValue.h"
#include "SearchField.h"
#include "Twips.h"
#include "ValueCellDelegate.h"
#include "WindowGeometry.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

FrmAllValues::FrmAllValues(RulesDocument &work, const RulesDocument &defaults, QWidget *parent)
    : QDialog(parent), Heading(new QLabel(this)), Filter(new QLineEdit(this)), Table(new QTableView(this)),
      CmdNewValue(new QPushButton(tr("&Neuer Wert"), this)),
      CmdClose(new QPushButton(tr("&Schliessen"), this)),
      ActUseDefault(new QAction(tr("Standardwert übernehmen"), this)),
      m_model(new SectionValuesModel(work, defaults, this)), m_filtered(new QSortFilterProxyModel(this))
{
    setWindowTitle(tr("Alle Werte"));
    Heading->setObjectName(QStringLiteral("Heading"));
    Heading->setTextFormat(Qt::PlainText);
    QFont bold = Heading->font();
    bold.setBold(true);
    Heading->setFont(bold);
    Filter->setObjectName(QStringLiteral("Filter"));
    SearchField::setUp(Filter);

    // The proxy sits between the model and the table. The model's own methods take source rows,
    // which is why view indexes are mapped with mapToSource and mapFromSource.
    m_filtered->setSourceModel(m_model);
    m_filtered->setFilterKeyColumn(SectionValuesModel::KeyColumn);
    m_filtered->setFilterCaseSensitivity(Qt::CaseInsensitive);
    connect(Filter, &QLineEdit::textChanged, m_filtered, &QSortFilterProxyModel::setFilterFixedString);

    Table->setObjectName(QStringLiteral("Table"));
    Table->setModel(m_filtered);
    // Only the value column gets the custom editor, which works against the model itself.
    Table->setItemDelegateForColumn(SectionValuesModel::ValueColumn, new ValueCellDelegate(*m_model, Table));
    Table->verticalHeader()->hide();
    // Rows as tight as a text box: a section has a hundred keys and more.
    Table->verticalHeader()->setMinimumSectionSize(1);
    // Each row is the font's height plus 90 twips.
    Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + Twips::toPixels(90));
    Table->horizontalHeader()->setStretchLastSection(true);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    // AnyKeyPressed lets typing on a selected row start editing at once.
    Table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    Table->setWordWrap(false);

    // Whatever cell of a row is double-clicked, its value is what gets edited.
    connect(Table, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &cell) {
        // A double click on the value column itself already opens its editor through the edit
        // triggers.
        if (cell.column() != SectionValuesModel::ValueColumn)
            Table->edit(cell.siblingAtColumn(SectionValuesModel::ValueColumn));
    });
    // ActionsContextMenu turns the table's added actions into its right-click menu.
    Table->setContextMenuPolicy(Qt::ActionsContextMenu);
    Table->addAction(ActUseDefault);
    connect(ActUseDefault, &QAction::triggered, this, &FrmAllValues::useDefault);
    connect(Table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FrmAllValues::enableUseDefault);
    // The current index may stay put while its value or editability changes, so the action's state
    // is rechecked on data changes and model resets too.
    connect(m_filtered, &QAbstractItemModel::dataChanged, this, &FrmAllValues::enableUseDefault);
    connect(m_filtered, &QAbstractItemModel::modelReset, this, &FrmAllValues::enableUseDefault);

    CmdNewValue->setObjectName(QStringLiteral("CmdNewValue"));
    CmdNewValue->setToolTip(tr("Einen Schlüssel mit Wert nach der letzten Zeile des Abschnitts anfügen"));
    CmdClose->setObjectName(QStringLiteral("CmdClose"));
    // Neither button is auto-default, so Enter typed in a cell or in the filter presses no button.
    CmdClose->setAutoDefault(false);
    CmdNewValue->setAutoDefault(false);
    connect(CmdNewValue, &QPushButton::clicked, this, &FrmAllValues::addValue);
    connect(CmdClose, &QPushButton::clicked, this, &QDialog::close);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(CmdNewValue);
    buttons->addStretch();
    buttons->addWidget(CmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Heading);
    layout->addWidget(Filter);
    layout->addWidget(Table);
    layout->addLayout(buttons);
    // Wide enough for the key, the value and its default side by side.
    m_sizedByUser = WindowGeometry::Remember(this, QStringLiteral("AlleWerte"));
    if (!m_sizedByUser)
        resize(Twips::size(11400, 7200));
}

// A cell still being edited is dropped, not stored: the pages that would follow it may be gone.
FrmAllValues::~FrmAllValues()
{
    m_model->ShowSection(QString());
}

void FrmAllValues::ShowSection(const QString &section, const QString &heading)
{
    m_heading = heading;
    // Cleared before loading, so old filter text cannot hide the new section's keys.
    Filter->clear();
    m_model->ShowSection(section);
    setWindowTitle(tr("Alle Werte - ") + section);
    showHeading();
    fitColumns();
}

void FrmAllValues::fitColumns()
{
    for (const auto &[column, designWidth] :
         {std::pair{SectionValuesModel::KeyColumn, 2700}, std::pair{SectionValuesModel::ValueColumn, 2400}}) {
        Table->resizeColumnToContents(column);
        Table->setColumnWidth(column, std::max(Table->columnWidth(column), Twips::toPixels(designWidth)));
    }
    // A size the user chose, or a window already on screen, is left alone.
    if (m_sizedByUser || isVisible())
        return;
    const QAbstractItemView *view = Table; // the table's own override is not public
    // The default column needs the larger of its content width and its header width.
    const int defaults = std::max(view->sizeHintForColumn(SectionValuesModel::DefaultColumn),
                                  Table->horizontalHeader()->sectionSizeHint(SectionValuesModel::DefaultColumn));
    const int columns = Table->columnWidth(SectionValuesModel::KeyColumn) +
                        Table->columnWidth(SectionValuesModel::ValueColumn) + defaults;
    // Around the columns: the table's frame, its scroll bar and the window's margins.
    const QMargins margins = layout()->contentsMargins();
    const int around = margins.left() + margins.right() + 2 * Table->frameWidth() +
                       Table->verticalScrollBar()->sizeHint().width();
    int wanted = columns + around;
    // Capped at nine tenths of the screen's available width, for example 1800 pixels on a
    // 2000-pixel screen.
    if (const QScreen *screen = this->screen())
        wanted = std::min(wanted, screen->availableGeometry().width() * 9 / 10);
    // Only widens; a wider window keeps its width.
    if (wanted > width())
        resize(wanted, height());
}

void FrmAllValues::Reload()
{
    m_model->Reload();
    showHeading();
}

void FrmAllValues::CommitOpenEdit()
{
    // The only widget inside the table's viewport that takes the focus is a cell's editor, or a
    // part of one (the text field of a drop-down).
    QWidget *editor = QApplication::focusWidget();
    // No focus, or focus outside the table, means no cell is being edited.
    if (!editor || !Table->viewport()->isAncestorOf(editor))
        return;
    // Climbs to the viewport's direct child, the editor the delegate created, so the text field
    // inside a drop-down editor resolves to the drop-down itself.
    while (editor->parentWidget() != Table->viewport())
        editor = editor->parentWidget();
    // commitData makes the view write the editor's value into the model through the delegate,
    // without closing the editor.
    emit Table->itemDelegate()->commitData(editor);
}

void FrmAllValues::showHeading()
{
    QString text = m_heading;
    // A missing section takes precedence over a section the defaults do not know.
    if (!m_model->SectionPresent())
        text += tr("  (Abschnitt fehlt)");
    else if (!m_model->DefaultsKnowSection())
        text += tr("  (die Standardwerte kennen diesen Abschnitt nicht)");
    Heading->setText(text);
    // New keys are added only to a section that exists.
    CmdNewValue->setEnabled(m_model->SectionPresent());
}

QModelIndex FrmAllValues::currentValueCell() const
{
    const QModelIndex current = Table->currentIndex();
    // Whatever column is current, the cell taken is the value cell of that row, mapped back to the
    // model.
    return current.isValid()
               ? m_filtered->mapToSource(current.siblingAtColumn(SectionValuesModel::ValueColumn))
               : QModelIndex();
}

void FrmAllValues::enableUseDefault()
{
    const QModelIndex cell = currentValueCell();
    // Enabled only when the value can be edited and the defaults have this key.
    ActUseDefault->setEnabled(cell.isValid() && (m_model->flags(cell) & Qt::ItemIsEditable) &&
                              m_model->DefaultsKnowKey(cell.row()));
}

void FrmAllValues::useDefault()
{
    const QModelIndex cell = currentValueCell();
    // Copies the default column's value into the value cell through setData, so the change goes
    // into the document like a typed edit.
    if (ActUseDefault->isEnabled() && cell.isValid())
        m_model->setData(cell, cell.siblingAtColumn(SectionValuesModel::DefaultColumn).data(), Qt::EditRole);
}

void FrmAllValues::addValue()
{
    // The dialog receives the section's existing keys and their kinds.
    FrmNewValue ask(m_model->Section(), m_model->Keys(), m_model->Kinds(), this);
    ask.setObjectName(QStringLiteral("FrmNewValue"));
    if (ask.exec() != QDialog::Accepted)
        return;
    m_model->SetValue(ask.NewKey(), ask.NewValue());
    // The new key's row becomes current, and a filter that hides it is cleared.
    SelectKey(ask.NewKey());
}

void FrmAllValues::SelectKey(const QString &key)
{
    const int row = m_model->RowOf(key);
    if (row < 0)
        return;
    // mapFromSource gives an invalid index for a row the filter hides; clearing the filter and
    // mapping again makes the row reachable.
    QModelIndex shown = m_filtered->mapFromSource(m_model->index(row, SectionValuesModel::ValueColumn));
    if (!shown.isValid()) {
        Filter->clear();
        shown = m_filtered->mapFromSource(m_model->index(row, SectionValuesModel::ValueColumn));
    }
    Table->setCurrentIndex(shown);
    Table->scrollTo(shown);
}
