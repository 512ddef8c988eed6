/*
 * Reads the key reference's line format into one table of entries per section kind and answers
 * lookups on those tables. Add walks the text line by line: a bracketed header sets the kinds for
 * the key lines below it, and readKeyLine, readType and readRange turn each key line into a
 * KeyInfo. put stores that entry under every selected kind. Each kind keeps its entries in order,
 * plus a hash from the upper-case key to the entry's position. Find tries that hash first and then
 * the prefix entries, and Nearest ranks entries by case-insensitive edit distance. Shared builds
 * one instance, reading the built-in resource first and then the user's file.
 */
#include "KeyReference.h"

#include "UserSettings.h"

#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <algorithm>

namespace {

constexpr QStringView BuiltInPath = u":/keys/keys.txt";

// An empty Problem means Info may be stored; otherwise Add reports Problem and drops Info.
struct LineResult {
    KeyInfo Info;
    QString Problem;
};

// An empty side answers nothing and leaves ok as the caller set it (true), so "..5" sets only a
// maximum; unreadable text such as "abc" clears ok.
std::optional<double> bound(QStringView text, bool &ok)
{
    if (text.isEmpty())
        return std::nullopt;
    const double value = text.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// "min..max", either side optional; false for anything else.
bool readRange(QStringView text, KeyInfo &info)
{
    // An empty range field is accepted and leaves both bounds unset.
    if (text.isEmpty())
        return true;
    const qsizetype dots = text.indexOf(u"..");
    if (dots < 0)
        return false;
    bool minOk = true;
    bool maxOk = true;
    // For "0..100", dots is 1: the minimum is read from "0" and the maximum from "100".
    info.Minimum = bound(text.first(dots).trimmed(), minOk);
    info.Maximum = bound(text.sliced(dots + 2).trimmed(), maxOk);
    return minOk && maxOk;
}

// number, percent, yesno, text, percents, section:KIND, sections:KIND, word:a,b,c.
bool readType(QStringView text, KeyInfo &info)
{
    using Type = KeyInfo::Type;
    // These names must match the whole field exactly, case included, before the forms with a colon
    // are tried.
    static const QList<std::pair<QStringView, Type>> plain{{u"number", Type::Number},
                                                           {u"percent", Type::Percent},
                                                           {u"yesno", Type::YesNo},
                                                           {u"text", Type::Text},
                                                           {u"percents", Type::Percents}};
    for (const auto &[name, type] : plain) {
        if (text == name) {
            info.ValueType = type;
            return true;
        }
    }
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0)
        return false;
    const QStringView head = text.first(colon);
    const QStringView tail = text.sliced(colon + 1).trimmed();
    if (head == u"word") {
        info.ValueType = Type::Word;
        // For "word:a,,b" the empty part is skipped and Words becomes a, b; a list that yields no
        // words makes the type unreadable.
        for (QStringView word : tail.split(u',', Qt::SkipEmptyParts))
            info.Words.append(word.trimmed().toString());
        return !info.Words.isEmpty();
    }
    // The kind after the colon must be known, and the head must be exactly "section" or
    // "sections".
    const std::optional<SectionKind> target = SectionKinds::fromFileName(tail);
    if (!target || (head != u"section" && head != u"sections"))
        return false;
    info.ValueType = head == u"section" ? Type::Section : Type::Sections;
    info.Target = *target;
    return true;
}

LineResult readKeyLine(QStringView line)
{
    // The line needs exactly five fields, so no field's text can hold a '|'.
    const QList<QStringView> fields = line.split(u'|');
    if (fields.size() != 5)
        return {{}, QStringLiteral("fünf Felder erwartet (Schlüssel | Typ | Bereich | Deutsch | English)")};
    LineResult result;
    KeyInfo &info = result.Info;
    QStringView key = fields.at(0).trimmed();
    // A trailing '*' marks a prefix key: "Weapon*" gives Key "Weapon" with Prefix set.
    info.Prefix = key.endsWith(u'*');
    if (info.Prefix)
        key.chop(1);
    info.Key = key.toString();
    if (info.Key.isEmpty() || info.Key.contains(u'=') || info.Key.contains(u'['))
        result.Problem = QStringLiteral("kein Schlüssel");
    else if (!readType(fields.at(1).trimmed(), info))
        result.Problem = QStringLiteral("unbekannter Typ %1").arg(fields.at(1).trimmed());
    else if (!readRange(fields.at(2).trimmed(), info))
        result.Problem = QStringLiteral("Bereich nicht als min..max lesbar");
    // Both descriptions are filled even when a problem was found; Add ignores the Info in that
    // case.
    info.German = fields.at(3).trimmed().toString();
    info.English = fields.at(4).trimmed().toString();
    return result;
}

// "[building, vehicle]": the kinds of the key lines below; nothing when a name is unknown.
std::optional<SectionKindSet> readKinds(QStringView header)
{
    // The brackets are cut off and the rest is split on commas; one unknown name rejects the whole
    // header.
    SectionKindSet kinds = 0;
    for (QStringView name : header.sliced(1, header.size() - 2).split(u',')) {
        const std::optional<SectionKind> kind = SectionKinds::fromFileName(name.trimmed());
        if (!kind)
            return std::nullopt;
        kinds |= SectionKinds::bit(*kind);
    }
    return kinds;
}

// Edit distance ignoring case: how many letters to change, add or drop.
qsizetype editDistance(QStringView a, QStringView b)
{
    // Levenshtein distance kept in a single row: row[j] holds the distance between the first i
    // letters of a and the first j letters of b. diagonal holds the previous row's row[j-1]. For
    // example, "Spead" against "Speed" gives 1.
    QList<qsizetype> row(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (qsizetype i = 1; i <= a.size(); ++i) {
        qsizetype diagonal = row[0];
        row[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qsizetype above = row[j];
            const bool same = a[i - 1].toCaseFolded() == b[j - 1].toCaseFolded();
            // row[j] + 1 drops a letter of a, row[j-1] + 1 adds a letter of b, and the diagonal
            // step keeps or changes one letter.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

QString readText(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives empty text, which Add reads as one blank line with no
    // problems.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

QStringList KeyReference::Add(QStringView text)
{
    QStringList problems;
    std::optional<SectionKindSet> kinds;
    qsizetype number = 0;
    // number counts every line, blank and comment lines included, so the messages name the file's
    // own line numbers.
    for (QStringView line : text.split(u'\n')) {
        ++number;
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // A bad header clears kinds, so each key line below it is reported as having no kind until
        // a good header follows.
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            kinds = readKinds(line);
            if (!kinds)
                problems.append(QStringLiteral("Zeile %1: unbekannte Art %2").arg(number).arg(line));
            continue;
        }
        if (!kinds) {
            problems.append(QStringLiteral("Zeile %1: Schlüssel ohne Art darüber").arg(number));
            continue;
        }
        const LineResult result = readKeyLine(line);
        if (!result.Problem.isEmpty())
            problems.append(QStringLiteral("Zeile %1: %2").arg(number).arg(result.Problem));
        else
            put(*kinds, result.Info);
    }
    return problems;
}

void KeyReference::put(SectionKindSet kinds, const KeyInfo &info)
{
    for (SectionKind kind : SectionKinds::All) {
        if (!SectionKinds::contains(kinds, kind))
            continue;
        KindKeys &keys = m_kinds[static_cast<std::size_t>(kind)];
        // The '*' is appended to the hash key, so the exact key "Weapon" and the prefix key
        // "Weapon*" are stored as separate entries.
        const QString upper = info.Key.toUpper() + (info.Prefix ? QStringLiteral("*") : QString());
        // A repeated key overwrites its entry in place, keeping the first position in the order
        // Keys gives.
        if (const auto known = keys.ByUpperKey.constFind(upper); known != keys.ByUpperKey.cend()) {
            keys.Entries[*known] = info;
            continue;
        }
        keys.ByUpperKey.insert(upper, keys.Entries.size());
        keys.Entries.append(info);
    }
}

const KeyInfo *KeyReference::Find(SectionKind kind, QStringView key) const
{
    const KindKeys &keys = m_kinds[static_cast<std::size_t>(kind)];
    // An exact entry wins over any prefix entry; among prefix entries, the first one in the
    // reference's order wins.
    if (const auto exact = keys.ByUpperKey.constFind(key.toString().toUpper());
        exact != keys.ByUpperKey.cend())
        return &keys.Entries.at(*exact);
    const auto prefix = std::find_if(keys.Entries.cbegin(), keys.Entries.cend(),
                                     [key](const KeyInfo &info) { return info.Prefix && info.Matches(key); });
    return prefix == keys.Entries.cend() ? nullptr : &*prefix;
}

const KeyInfo *KeyReference::Find(SectionKindSet kinds, QStringView key) const
{
    // Kinds are tried in the order of SectionKinds::All, whatever order the set was built in.
    for (SectionKind kind : SectionKinds::All) {
        if (!SectionKinds::contains(kinds, kind))
            continue;
        if (const KeyInfo *info = Find(kind, key))
            return info;
    }
    return nullptr;
}

QStringList KeyReference::Keys(SectionKind kind) const
{
    QStringList keys;
    for (const KeyInfo &info : m_kinds[static_cast<std::size_t>(kind)].Entries)
        keys.append(info.Key);
    return keys;
}

QString KeyReference::Nearest(SectionKindSet kinds, QStringView key) const
{
    // Farther than a third of the word, a key is another word rather than a slip.
    qsizetype best = std::max<qsizetype>(1, key.size() / 3) + 1;
    // best starts one past the allowed distance: a key of 9 letters allows 9/3 = 3 changes, while
    // a key of 2 letters still allows 1. Because the test is strict, the first of several equally
    // near keys is kept.
    QString nearest;
    for (SectionKind kind : SectionKinds::All) {
        if (!SectionKinds::contains(kinds, kind))
            continue;
        for (const KeyInfo &info : m_kinds[static_cast<std::size_t>(kind)].Entries) {
            const qsizetype distance = editDistance(key, info.Key);
            if (distance < best) {
                best = distance;
                nearest = info.Key;
            }
        }
    }
    return nearest;
}

QString KeyReference::UserFilePath()
{
    // The user's file sits in the same folder as the settings file.
    return QFileInfo(userSettings().fileName()).absolutePath() + QStringLiteral("/keys.txt");
}

const KeyReference &KeyReference::Shared()
{
    // Built on first call through a static local; each problem is logged with its file's path
    // rather than returned.
    static const KeyReference reference = [] {
        KeyReference loaded;
        // The built-in file is read first, so a key in the user's file replaces the built-in entry
        // for the same kind.
        for (const QString &path : {BuiltInPath.toString(), UserFilePath()}) {
            for (const QString &problem : loaded.Add(readText(path)))
                qWarning().noquote() << path << problem;
        }
        return loaded;
    }();
    return reference;
}
