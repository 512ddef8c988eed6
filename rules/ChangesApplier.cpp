/*
 * Merges a change document into a rules file, with the defaults document as the reference for
 * conflicts. ConflictsWith and ApplyTo both walk the change file's sections in first-occurrence
 * order and judge list sections from the target file's lists. Within one EditAsOneStep, ApplyTo
 * adds a missing section whole, joins a list section by id, and otherwise sets existing keys and
 * appends the new key lines. Both documents are held by reference and must outlive the applier.
 */
#include "ChangesApplier.h"

#include "GameValue.h"
#include "KeyedSection.h"
#include "ListedUnits.h"
#include "OtherSections.h"
#include "RulesDocument.h"
#include "UpperCase.h"

namespace {

// The sections that the change file names, each once, in its order.
QStringList sectionsOf(const RulesDocument &document)
{
    QStringList names;
    for (const SektionIndexType &entry : document.Index().FirstEntries())
        names.append(entry.Name);
    return names;
}

} // namespace

ChangesApplier::ChangesApplier(const RulesDocument &changes, const RulesDocument &defaults)
    : m_changes(changes), m_defaults(defaults)
{
}

QList<ChangeConflict> ChangesApplier::ConflictsWith(const RulesDocument &file) const
{
    QList<ChangeConflict> conflicts;
    // The lists are those of the target file; joinsList also requires the change file's section to
    // be a list.
    const QSet<QString> lists = OtherSections::Lists({file.Lines(), file.Index()});
    for (const QString &section : sectionsOf(m_changes)) {
        // A section that the file lacks is added whole and cannot conflict, and a joined list only
        // adds ids, so neither is checked.
        if (file.HasSection(section) && !joinsList(section, lists))
            conflictsOfSection(file, section, conflicts);
    }
    return conflicts;
}

void ChangesApplier::conflictsOfSection(const RulesDocument &file, const QString &section,
                                        QList<ChangeConflict> &conflicts) const
{
    const KeyedSection incoming(m_changes.Section(section));
    const KeyedSection own(file.Section(section));
    const KeyedSection defaults(m_defaults.Section(section));
    for (const QString &key : incoming.FirstKeys()) {
        if (!own.Contains(key))
            continue;
        const QString ownValue = own.Value(key);
        const QString incomingValue = incoming.Value(key);
        const QString defaultValue = defaults.Value(key);
        // A key that the defaults lack counts as changed for any value on either side.
        const auto changed = [&](const QString &value) {
            return !defaults.Contains(key) || !GameValue::Same(value, defaultValue);
        };
        // E.g. default 5, own 6, incoming 5: the incoming side is unchanged, so there is no
        // conflict; own 6 and incoming 7 would be one.
        if (changed(ownValue) && changed(incomingValue) && !GameValue::Same(ownValue, incomingValue))
            conflicts.append({section, key, ownValue, incomingValue, defaultValue});
    }
}

void ChangesApplier::ApplyTo(RulesDocument &file) const
{
    // Which sections are lists is decided before the first change: an added key may make one.
    const QSet<QString> lists = OtherSections::Lists({file.Lines(), file.Index()});
    // All sections go into one step, so one undo takes back the whole merge.
    file.EditAsOneStep([&] {
        for (const QString &section : sectionsOf(m_changes))
            applySection(file, section, lists);
    });
}

void ChangesApplier::applySection(RulesDocument &file, const QString &section,
                                  const QSet<QString> &lists) const
{
    const KeyedSection incoming(m_changes.Section(section));
    if (!file.HasSection(section)) {
        // The change file's lines of that section are taken as they are, without a key-by-key
        // pass.
        file.AddLines(section, m_changes.Section(section).value_or(LineArray()));
        return;
    }
    if (joinsList(section, lists)) {
        joinList(file, section, incoming);
        return;
    }
    const KeyedSection own(file.Section(section));
    QStringList added;
    for (const QString &key : incoming.FirstKeys()) {
        // own is read before any edit, so a key counts as existing only if the file had it
        // beforehand.
        if (own.Contains(key))
            file.SetValue(section, key, incoming.Value(key));
        else
            added.append(incoming.Line(key));
    }
    // The new keys are appended together after the loop, each line with its note as the change
    // file has it.
    file.AddLines(section, added);
}

bool ChangesApplier::joinsList(const QString &section, const QSet<QString> &lists) const
{
    // A change file's section that is no list sets keys, also in a list.
    return lists.contains(UpperCase::folded(section)) && OtherSections::IsList(m_changes.Section(section));
}

void ChangesApplier::joinList(RulesDocument &file, const QString &section, const KeyedSection &incoming) const
{
    const OptionalLines list = file.Section(section);
    QSet<QString> named;
    for (const QString &id : ListedUnits::IdsOf(list))
        named.insert(UpperCase::folded(id));
    // Each id that is added takes the next number in turn, counting up from the first free one.
    int number = MdlRulesINI::NextListNumber(list);
    QStringList added;
    for (const QString &key : incoming.FirstKeys()) {
        const QString id = GameValue::Text(incoming.Value(key)).toString();
        // Ids that name nothing, or that the list already holds in any case, are skipped.
        if (GameValue::NamesNothing(id) || named.contains(UpperCase::folded(id)))
            continue;
        // Adding the id to named makes a repeat within the change file itself join the list only
        // once.
        named.insert(UpperCase::folded(id));
        // The line from its "=" on: the id and a note after it as the change file has them.
        added.append(QString::number(number++) + incoming.Line(key).sliced(key.size()));
    }
    file.AddLines(section, added);
}
