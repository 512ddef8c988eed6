/*
 * Presents one section of the working rules document as a three-column table of key, value and
 * default value. readRows rebuilds every row from the section's lines and the defaults document;
 * ShowSection and Reload publish the rows, and Reload picks a full reset or a plain dataChanged
 * depending on whether the keys stayed the same. Values that differ from the defaults are tinted,
 * and repeated keys are greyed and read-only. Edits go through setData and SetValue into the
 * document and are then read back.
 */
#include "SectionValuesModel.h"

#include "DifferenceMark.h"
#include "DocumentSectionKinds.h"
#include "KeyToolTip.h"
#include "RulesDocument.h"
#include "RulesLine.h"
#include "UpperCase.h"

#include <QBrush>
#include <QFont>
#include <algorithm>

using namespace MdlRulesINI;

namespace {

// The value and note of one key line, as the lookups read them.
KeyValueType lineValue(const QString &line, const QString &key)
{
    // Wrapping the single line lets GetKeyValue split value and comment exactly as the document
    // lookups do.
    return GetKeyValue(OptionalLines(LineArray{line}), key);
}

} // namespace

SectionValuesModel::SectionValuesModel(RulesDocument &work, const RulesDocument &defaults, QObject *parent)
    : QAbstractTableModel(parent), m_work(work), m_defaults(defaults)
{
}

void SectionValuesModel::ShowSection(const QString &section)
{
    beginResetModel();
    m_section = section;
    // The section kinds are worked out before the rows, because each row's tooltip uses them.
    m_kinds = DocumentSectionKinds({m_work.Lines(), m_work.Index()}, KeyReference::Shared()).Of(section);
    m_rows = readRows();
    endResetModel();
}

QList<SectionValuesModel::Row> SectionValuesModel::readRows()
{
    const OptionalLines body = m_work.Section(m_section);
    const OptionalLines defaults = m_defaults.Section(m_section);
    m_present = m_work.HasSection(m_section);
    m_defaultsKnown = m_defaults.HasSection(m_section);
    QList<Row> rows;
    // A missing section gives no rows, and m_present is already false.
    if (!body)
        return rows;
    for (const QString &line : *body) {
        const qsizetype equals = line.indexOf(u'=');
        // Lines without '=' or with nothing before it are skipped: in "Speed=5", equals is 5 and
        // the key is "Speed", while "=5" gives 0.
        if (equals <= 0)
            continue;
        Row row;
        row.key = line.first(equals);
        row.value = lineValue(line, row.key).Value;
        const KeyValueType defaultValue = GetKeyValue(defaults, row.key);
        // The key line itself is checked, so a default key with an empty value still counts as a
        // default, which an empty defaultValue could not tell apart from a missing one.
        row.hasDefault =
            defaults && std::any_of(defaults->cbegin(), defaults->cend(),
                                    [&](const QString &line) { return RulesLine::isKeyLine(line, row.key); });
        row.defaultValue = defaultValue.Value;
        row.toolTip = KeyToolTip::Text(row.key, row.defaultValue,
                                       KeyReference::Shared().Find(m_kinds, row.key), defaultValue.Comment);
        // A key counts as repeated when an earlier row has it ignoring case, so only its first
        // line is editable.
        row.repeated = std::any_of(rows.cbegin(), rows.cend(), [&](const Row &earlier) {
            return UpperCase::equal(earlier.key, row.key);
        });
        rows.append(row);
    }
    return rows;
}

void SectionValuesModel::Reload()
{
    QList<Row> fresh = readRows();
    // Keys are compared in order and with case, so a renamed, added, removed or reordered key
    // causes a reset.
    const bool sameKeys = fresh.size() == m_rows.size() &&
                          std::equal(fresh.cbegin(), fresh.cend(), m_rows.cbegin(),
                                     [](const Row &a, const Row &b) { return a.key == b.key; });
    if (!sameKeys) {
        beginResetModel();
        m_rows = std::move(fresh);
        endResetModel();
        return;
    }
    // The same keys: only values changed, and an open editor or the selection stays.
    m_rows = std::move(fresh);
    // When the keys are unchanged, every cell is reported changed; with no rows there is no valid
    // index to report.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, ColumnCount - 1));
}

bool SectionValuesModel::DefaultsKnowKey(int row) const
{
    // Out-of-range rows answer false.
    return row >= 0 && row < m_rows.size() && m_rows.at(row).hasDefault;
}

int SectionValuesModel::RowOf(QStringView key) const
{
    for (qsizetype row = 0; row < m_rows.size(); ++row) {
        if (UpperCase::equal(m_rows.at(row).key, key))
            return int(row);
    }
    return -1;
}

QStringList SectionValuesModel::Keys() const
{
    QStringList keys;
    for (const Row &row : m_rows)
        keys.append(row.key);
    return keys;
}

void SectionValuesModel::SetValue(const QString &key, const QString &value)
{
    // Without a section shown, a cell committed as the table goes is dropped.
    if (m_section.isEmpty())
        return;
    // The rows are read again afterwards, so a value the document changed on storing shows as
    // stored.
    m_work.SetValue(m_section, key, value);
    Reload();
}

bool SectionValuesModel::differs(const Row &row) const
{
    // The comparison is exact text; a section the defaults lack never counts as differing.
    return m_defaultsKnown && row.value != row.defaultValue;
}

int SectionValuesModel::rowCount(const QModelIndex &parent) const
{
    // The model is flat: valid parents have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SectionValuesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SectionValuesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    // Only the value cell is highlighted.
    const bool marked = index.column() == ValueColumn && differs(row);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (index.column()) {
        case KeyColumn:
            return row.key;
        case ValueColumn:
            return row.value;
        // Any other column is DefaultColumn.
        default:
            return row.defaultValue;
        }
    case Qt::ToolTipRole:
        // A repeated row's warning shows on every column; otherwise only the key column has a
        // tooltip.
        if (row.repeated)
            return tr("Doppelte Zeile: es gilt die erste Zeile mit %1.").arg(row.key);
        return index.column() == KeyColumn ? QVariant(row.toolTip) : QVariant();
    case Qt::FontRole:
        if (marked) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::BackgroundRole:
        return marked ? QVariant(QBrush(DifferenceMark::tint())) : QVariant();
    case Qt::ForegroundRole:
        if (marked)
            return QBrush(DifferenceMark::tintText());
        // The difference colour takes precedence over the grey used for repeated rows.
        return row.repeated ? QVariant(QBrush(Qt::gray)) : QVariant();
    default:
        return {};
    }
}

QVariant SectionValuesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case KeyColumn:
        return tr("Schlüssel");
    case ValueColumn:
        return tr("Wert");
    default:
        return tr("Standardwert");
    }
}

Qt::ItemFlags SectionValuesModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Only the value column of a first occurrence can be edited.
    if (index.isValid() && index.column() == ValueColumn && !m_rows.at(index.row()).repeated)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool SectionValuesModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QString text = value.toString();
    // Copied: storing the value reads the rows anew.
    const QString key = m_rows.at(index.row()).key;
    // Committing unchanged text writes nothing but still counts as accepted.
    if (text != m_rows.at(index.row()).value)
        SetValue(key, text);
    return true;
}
