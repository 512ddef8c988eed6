/*
 * Builds the change file's lines: a comment line naming both files, then, for each section of the
 * work file in first-occurrence order, what sectionLines picks. That is the whole body, the added
 * list entries or the changed key lines, under the work file's header line. Text joins the lines
 * with the work file's line end, and Write hands that text to WriteRulesText. A work document that
 * is not open yields the comment line alone.
 */
#include "ChangesExport.h"

#include "GameValue.h"
#include "KeyedSection.h"
#include "ListedUnits.h"
#include "OtherSections.h"
#include "RulesDocument.h"
#include "UpperCase.h"
#include "Windows1252.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Case-folded ids, so that a list entry matches regardless of case.
QSet<QString> foldedIds(const OptionalLines &listBody)
{
    QSet<QString> ids;
    for (const QString &id : ListedUnits::IdsOf(listBody))
        ids.insert(UpperCase::folded(id));
    return ids;
}

// A file's name as the comment line holds it: a character that Windows-1252 lacks would keep the
// whole change file from being written, so it becomes "?".
QString shownName(const QString &path)
{
    // An empty path gets a translated placeholder name instead.
    if (path.isEmpty())
        return QCoreApplication::translate("ChangesExport", "Unbenannt");
    QString name = QFileInfo(path).fileName();
    QByteArray encoded;
    // Each character is encoded on its own, so only the characters that fail turn into "?"; the
    // bytes collected in encoded are not used.
    for (QChar &c : name) {
        if (!Windows1252::encode(QStringView(&c, 1), encoded))
            c = u'?';
    }
    return name;
}

} // namespace

ChangesExport::ChangesExport(const RulesDocument &work, const RulesDocument &defaults)
    : m_work(work), m_defaults(defaults)
{
}

QStringList ChangesExport::Lines() const
{
    QStringList lines{commentLine()};
    // Without an open work document there are no sections to compare.
    if (!m_work.IsOpen())
        return lines;
    // Which sections are lists is judged from the work document.
    const QSet<QString> lists = OtherSections::Lists({m_work.Lines(), m_work.Index()});
    for (const SektionIndexType &header : m_work.Index().FirstEntries())
        lines += sectionLines(header, lists);
    return lines;
}

QString ChangesExport::Text() const
{
    const QStringView lineBreak = m_work.Text().lineBreak();
    QString text;
    for (const QString &line : Lines())
        text.append(line).append(lineBreak);
    return text;
}

RulesFileError ChangesExport::Write(const QString &path) const
{
    return MdlRulesINI::WriteRulesText(path, Text());
}

QString ChangesExport::commentLine() const
{
    return QStringLiteral("; ") +
           QCoreApplication::translate("ChangesExport", "Änderungen von %1 gegenüber %2")
               .arg(shownName(m_work.FileName()), shownName(m_defaults.FileName()));
}

QStringList ChangesExport::sectionLines(const SektionIndexType &header, const QSet<QString> &lists) const
{
    QStringList lines;
    // A section that the defaults lack is exported with its whole body.
    if (!m_defaults.HasSection(header.Name))
        lines = m_work.Section(header.Name).value_or(LineArray());
    else if (lists.contains(UpperCase::folded(header.Name)))
        lines = addedListLines(header.Name);
    else
        lines = changedKeyLines(header.Name);
    // A section that the defaults lack is a change even without a key.
    if (lines.isEmpty() && m_defaults.HasSection(header.Name))
        return {};
    // The header line comes from the work file's own lines at the index's line number, so its text
    // stays as written.
    lines.prepend(m_work.Lines()->at(header.LineNR.toLongLong()));
    return lines;
}

QStringList ChangesExport::changedKeyLines(const QString &section) const
{
    const KeyedSection work(m_work.Section(section));
    const KeyedSection defaults(m_defaults.Section(section));
    QStringList lines;
    for (const QString &key : work.FirstKeys()) {
        // A key goes out when the defaults lack it or when GameValue::Same finds the values
        // different.
        if (!defaults.Contains(key) || !GameValue::Same(work.Value(key), defaults.Value(key)))
            lines.append(work.Line(key));
    }
    return lines;
}

QStringList ChangesExport::addedListLines(const QString &section) const
{
    const KeyedSection work(m_work.Section(section));
    // named starts with the defaults' ids; every exported id joins it, so an id repeated in the
    // work list goes out once, under its own number.
    QSet<QString> named = foldedIds(m_defaults.Section(section));
    QStringList lines;
    for (const QString &number : work.FirstKeys()) {
        const QString id = GameValue::Text(work.Value(number)).toString();
        const QString folded = UpperCase::folded(id);
        if (GameValue::NamesNothing(id) || named.contains(folded))
            continue;
        named.insert(folded);
        lines.append(work.Line(number));
    }
    return lines;
}
