/*
 * Tests the section index built from a line array and the lookups that use it. BuildSektionIndex
 * records each header's name and the header's line position as text. GetSektion uses that entry to
 * return the body lines below a header. GetKeyValue and ReadValue split a key line into value and
 * comment, GetSektionKeys lists a body's keys, and WriteValue rewrites one value in place. Every
 * lookup takes the index together with the lines, and the tests build the index from the same
 * lines they query, except where a mismatched index is tested on purpose.
 */
#include "LineNumberText.h"
#include "MdlRulesINI.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

using namespace MdlRulesINI;

// The section index and the section and key lookups on a line array.
class TestSektionAccess : public QObject {
    Q_OBJECT

private:
    // BuildSektionIndex fills an index passed by reference, so each call here starts from an empty
    // one.
    static SektionIndex indexOf(const LineArray &lines)
    {
        SektionIndex index;
        BuildSektionIndex(lines, index);
        return index;
    }

    // Positions matter to the tests: "Loose=1" at 0 lies before any header, and [Empty] at 4 is
    // directly followed by a header. [GACNST] appears twice, at 5 and 11. The tab-led line at 9 is
    // a body line, and [Last] at 13 is the final line. In the first GACNST, "cost" in lower case
    // comes before "Cost".
    const LineArray m_rules{
        "Loose=1",        "[General]",        "GrowthRate=5 ; minutes",
        "VeinDamage=5",   "[Empty]",          "[GACNST]",
        "Name=Bauhof",    "cost=100 ; price", "Cost=200",
        "\t[NotAHeader]", "Strength=900",     "[GACNST]",
        "Cost=300",       "[Last]",
    };

private slots:
    // The name is the text between '[' and ']', and anything after ']' is ignored. Without a
    // closing bracket the last character is dropped, so "[General" yields "Genera". "[]x" gives an
    // empty name.
    void indexNamesHeaders_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "[GACNST]"
                               << "GACNST";
        QTest::newRow("one letter") << "[A]"
                                    << "A";
        QTest::newRow("comment after bracket") << "[BuildingTypes] ;vanilla index"
                                               << "BuildingTypes";
        QTest::newRow("space after bracket") << "[General] "
                                             << "General";
        QTest::newRow("no closing bracket") << "[General"
                                            << "Genera";
        QTest::newRow("empty name") << "[]x"
                                    << "";
    }

    void indexNamesHeaders()
    {
        QFETCH(QString, header);
        QFETCH(QString, name);
        // The header sits at position 1, so LineNR must be "1" and the body is only the line after
        // it.
        const SektionIndex index = indexOf({"Key=1", header, "Cost=5"});
        QCOMPARE(index.size(), 1);
        QCOMPARE(index.at(0).Name, name);
        QCOMPARE(index.at(0).LineNR, QStringLiteral("1"));
        QCOMPARE(GetSektion(LineArray{"Key=1", header, "Cost=5"}, index, name),
                 OptionalLines(LineArray{"Cost=5"}));
    }

    void indexKeepsDuplicatesInLineOrder()
    {
        const SektionIndex index = indexOf(m_rules);
        QStringList names, lineNumbers;
        for (const SektionIndexType &entry : index) {
            names << entry.Name;
            lineNumbers << entry.LineNR;
        }
        // Duplicate headers are kept as separate entries, each with its own position in m_rules.
        QCOMPARE(names, (QStringList{"General", "Empty", "GACNST", "GACNST", "Last"}));
        QCOMPARE(lineNumbers, (QStringList{"1", "4", "5", "11", "13"}));

        SektionIndex rebuilt = index;
        // Rebuilding into an index that already holds entries replaces them rather than appending:
        // five entries become one.
        BuildSektionIndex({"[Other]", "Cost=1"}, rebuilt);
        QCOMPARE(rebuilt.size(), 1);
        QCOMPARE(rebuilt.indexOf(u"GACNST"), -1);
        // indexOf ignores case, so "other" finds the entry "Other".
        QCOMPARE(rebuilt.indexOf(u"other"), 0);
        // The copy's rebuild leaves the index it was copied from as it was.
        QCOMPARE(index.indexOf(u"gacnst"), 2);
        // The copy's new name is never seen by the original.
        QCOMPARE(index.indexOf(u"Other"), -1);
    }

    // Appended one at a time, without room made first, the index grows its table as it goes and
    // answers every name as the walk from entry 0 would, after each entry; cleared, it starts anew.
    void indexGrownEntryByEntry()
    {
        // The pool mixes names that differ only in case, including non-ASCII ones, plus an empty
        // name, so case-folded collisions are frequent.
        const QStringList pool{"General", "gacnst", "GACNST", "Gebäude", "GEBÄUDE", "E1", "e2", "A", ""};
        SektionIndex index;
        QStringList names;
        for (int i = 0; i < 300; ++i) {
            // Names recur. For example, i=0 and i=9 both give the bare "General" (9 % 9 == 0 and 9
            // % 3 == 0), so the lookup must still answer 0 for the second one.
            const QString name = pool.at(i % pool.size()) + (i % 3 ? QString::number(i / 7) : QString());
            index.append({name, QString::number(i)});
            names << name;
            for (const QString &query : std::as_const(names)) {
                // This is the position of the first name equal to query under toUpper. The query
                // is always in names, so it is always found.
                const qsizetype walked = std::find_if(names.cbegin(), names.cend(),
                                                      [&](const QString &n) {
                                                          return n.toUpper() == query.toUpper();
                                                      }) -
                                         names.cbegin();
                // Querying in lower case checks that the index folds case the same way the toUpper
                // comparison does.
                QCOMPARE(index.indexOf(query.toLower()), walked);
            }
        }
        // A name that was never appended answers -1, even after 300 entries.
        QCOMPARE(index.indexOf(u"Missing"), -1);

        // After clear, old names are gone, and a new entry is found at position 0 again.
        index.clear();
        QCOMPARE(index.size(), 0);
        QCOMPARE(index.indexOf(u"General"), -1);
        index.append({"Other", "7"});
        QCOMPARE(index.indexOf(u"OTHER"), 0);
        QCOMPARE(index.indexOf(u"gacnst"), -1);
    }

    // LineNR is the header's position as QString::number writes it, up to the largest document
    // and beyond it.
    void lineNumbersAreDecimalTexts()
    {
        // LineNumberText::of must match QString::number for negative numbers, zero and positive
        // numbers alike.
        for (qsizetype number = -12; number <= 40000; ++number)
            QCOMPARE(LineNumberText::of(number), QString::number(number));

        // The array holds three lines more than MaxRulesLines. Headers sit on both sides of each
        // digit-count change (9/10, 99/100) and around 32767.
        LineArray lines(MaxRulesLines + 3, u"Key=1"_qs);
        for (const qsizetype header : {0, 9, 10, 99, 100, 32766, 32767, 32768})
            lines[header] = u"[S%1]"_qs.arg(header);
        const SektionIndex index = indexOf(lines);
        QCOMPARE(index.size(), 8);
        for (const SektionIndexType &entry : index)
            QCOMPARE(u"[S"_qs + entry.LineNR + u']', lines.at(entry.LineNR.toLongLong()));
    }

    // A section with no body lines, a missing name and the empty name all give an empty optional
    // rather than an empty list. Lines before the first header belong to no section. Only the
    // first of the two GACNST sections is returned, and its body runs up to the next header.
    void getSektion_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<OptionalLines>("body");
        QTest::newRow("case ignored")
            << "general" << OptionalLines(LineArray{"GrowthRate=5 ; minutes", "VeinDamage=5"});
        QTest::newRow("first of two, tab-led line in body")
            << "GacNst"
            << OptionalLines(LineArray{"Name=Bauhof", "cost=100 ; price", "Cost=200", "\t[NotAHeader]",
                                       "Strength=900"});
        QTest::newRow("header followed by header") << "Empty" << OptionalLines();
        QTest::newRow("header is last line") << "Last" << OptionalLines();
        QTest::newRow("missing") << "Missing" << OptionalLines();
        QTest::newRow("lines before first header") << "" << OptionalLines();
    }

    void getSektion()
    {
        QFETCH(QString, name);
        QFETCH(OptionalLines, body);
        QCOMPARE(GetSektion(m_rules, indexOf(m_rules), name), body);
        // The LineArray and OptionalLines overloads must give the same answer.
        QCOMPARE(GetSektion(OptionalLines(m_rules), indexOf(m_rules), name), body);
    }

    void staleIndexAnswersNothing()
    {
        const SektionIndex index = indexOf(m_rules);
        // The index's positions point past the end of this one-line array, so no body is returned.
        QVERIFY(!GetSektion(LineArray{"[General]"}, index, u"GACNST"));
        // With no lines at all, no section is found even though the index names it.
        QVERIFY(!GetSektion(OptionalLines(), index, u"General"));
        SektionIndex broken;
        // A LineNR that does not parse as a number makes the entry unusable, and the lookup
        // returns nothing.
        broken.append({"General", "not a number"});
        QVERIFY(!GetSektion(m_rules, broken, u"General"));
    }

    // The key must match the whole text before '=', ignoring case. "Cost =100" and "CostLimit=100"
    // therefore give an empty value and comment. The remaining rows pin the exact split
    // GetKeyValue makes at tabs, spaces, semicolons and the end of the line.
    void getKeyValue_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("comment");
        QTest::newRow("value and comment") << "Cost=100 ; price"
                                           << "100"
                                           << "price";
        QTest::newRow("value only") << "Cost=100"
                                    << "100"
                                    << "";
        QTest::newRow("empty value") << "Cost="
                                     << ""
                                     << "";
        QTest::newRow("semicolon without space") << "Cost=100;price"
                                                 << "100;price"
                                                 << "rice";
        QTest::newRow("key case ignored") << "COST=100"
                                          << "100"
                                          << "";
        QTest::newRow("space before equals") << "Cost =100"
                                             << ""
                                             << "";
        QTest::newRow("longer key") << "CostLimit=100"
                                    << ""
                                    << "";
        QTest::newRow("tab ends value") << "Cost=100\t; x"
                                        << "100"
                                        << "x";
        QTest::newRow("two spaces end value") << "Cost=100  old"
                                              << "100"
                                              << "";
        // These three rows differ only in their trailing characters: " ;" and two spaces stay part
        // of the value, while three spaces are removed.
        QTest::newRow("space semicolon at end kept") << "Cost=100 ;"
                                                     << "100 ;"
                                                     << "";
        QTest::newRow("two trailing spaces kept") << "Cost=100  "
                                                  << "100  "
                                                  << "";
        QTest::newRow("three trailing spaces cut") << "Cost=100   "
                                                   << "100"
                                                   << "";
        QTest::newRow("one-letter comment not found") << "Cost=100 ;x"
                                                      << "100"
                                                      << "";
        QTest::newRow("value starts with tab") << "Cost=\t; x"
                                               << ""
                                               << "x";
        QTest::newRow("comment keeps its spaces") << "Cost=1 ;  two  words "
                                                  << "1"
                                                  << " two  words ";
        QTest::newRow("semicolon after value end") << "Cost=1  a;bc"
                                                   << "1"
                                                   << "c";
    }

    void getKeyValue()
    {
        QFETCH(QString, line);
        QFETCH(QString, value);
        QFETCH(QString, comment);
        // The non-matching "Other=1" line comes first, so the lookup must move past lines whose
        // key differs.
        const KeyValueType answer = GetKeyValue(LineArray{"Other=1", line}, u"Cost");
        QCOMPARE(answer.Value, value);
        QCOMPARE(answer.Comment, comment);
    }

    void firstKeyLineWins()
    {
        const SektionIndex index = indexOf(m_rules);
        // "cost=100 ; price" comes before "Cost=200" in the first GACNST, so the first line
        // matching the key, ignoring case, supplies both value and comment.
        const KeyValueType cost = ReadValue(m_rules, index, u"gacnst", u"COST");
        QCOMPARE(cost.Value, QStringLiteral("100"));
        QCOMPARE(cost.Comment, QStringLiteral("price"));
        QCOMPARE(ReadValue(m_rules, index, u"GACNST", u"Strength").Value, QStringLiteral("900"));
        // Strength exists only under GACNST, so asking for it in General gives an empty value.
        QCOMPARE(ReadValue(m_rules, index, u"General", u"Strength").Value, QString());
        QCOMPARE(ReadValue(m_rules, index, u"Empty", u"Cost").Value, QString());
        // With no lines at all, GetKeyValue answers an empty value.
        QCOMPARE(GetKeyValue(std::nullopt, u"Cost").Value, QString());
    }

    // A key is the text before the first '=' ("Name=A=B" gives "Name"), and spaces before it are
    // kept ("Key "). A middle line without '=' gives an empty key, while a trailing one adds
    // nothing. A body with no '=' gives an empty list, and no body gives an empty optional.
    void getSektionKeys_data()
    {
        QTest::addColumn<OptionalLines>("body");
        QTest::addColumn<OptionalLines>("keys");
        QTest::newRow("middle line without equals")
            << OptionalLines(LineArray{"Cost=1", "\tnote", "armor=heavy"})
            << OptionalLines(LineArray{"Cost", "", "armor"});
        QTest::newRow("last line without equals") << OptionalLines(LineArray{"Cost=1", "Name=A=B", "note"})
                                                  << OptionalLines(LineArray{"Cost", "Name"});
        QTest::newRow("line beginning with equals")
            << OptionalLines(LineArray{"=1", "Key =2"}) << OptionalLines(LineArray{"", "Key "});
        QTest::newRow("no line with equals")
            << OptionalLines(LineArray{"note"}) << OptionalLines(LineArray{});
        QTest::newRow("nothing") << OptionalLines() << OptionalLines();
    }

    void getSektionKeys()
    {
        QFETCH(OptionalLines, body);
        QFETCH(OptionalLines, keys);
        QCOMPARE(GetSektionKeys(body), keys);
    }

    void writeValue_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("changedLine");
        QTest::addColumn<QString>("newLine");
        // Only the value's characters change: the key's spelling and the note stay.
        QTest::newRow("first key line of first section") << "gacnst"
                                                         << "Cost" << 7 << "cost=7 ; price";
        // Position 7 is "cost=100 ; price" in the first GACNST, and position 3 is "VeinDamage=5".
        // A changedLine of -1 means no line may change.
        QTest::newRow("file's spelling of key") << "General"
                                                << "VEINDAMAGE" << 3 << "VeinDamage=7";
        QTest::newRow("key the section lacks") << "General"
                                               << "Cost" << -1 << "";
        QTest::newRow("key only in later duplicate") << "GACNST"
                                                     << "Missing" << -1 << "";
        // Name exists only in the GACNST section after Empty, so the write must not cross into it.
        QTest::newRow("stops at next header") << "Empty"
                                              << "Name" << -1 << "";
        QTest::newRow("missing section") << "Nowhere"
                                         << "Cost" << -1 << "";
        QTest::newRow("lines before first header") << ""
                                                   << "Loose" << -1 << "";
    }

    void writeValue()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(int, changedLine);
        QFETCH(QString, newLine);
        // Only the one line named by changedLine may differ afterwards. Every other line must stay
        // exactly as it was.
        OptionalLines lines = m_rules;
        LineArray expected = m_rules;
        if (changedLine >= 0)
            expected[changedLine] = newLine;
        WriteValue(lines, indexOf(m_rules), section, key, "7");
        QCOMPARE(lines, OptionalLines(expected));
    }

    void writeValueOnNothingStaysNothing()
    {
        OptionalLines lines;
        // Even with an index that names General, a write into no lines leaves no lines.
        WriteValue(lines, indexOf(m_rules), u"General", u"GrowthRate", "1");
        QVERIFY(!lines);
    }

    // The index's hash must give the same answer as the walk from entry 0 that it replaces.
    void hashAgreesWithLinearWalk()
    {
        // The pool has case-only pairs such as "E1" and "e1" and non-ASCII pairs, so the random
        // casing often makes different pool names collide.
        const QStringList pool{"General", "GACNST", "Gebäude", "Élite", "Rough", "rough2", "E1", "e1", "x"};
        // The fixed seed makes the same header layout and query casings repeat on every run.
        QRandomGenerator random(20240611);
        // Each character independently becomes upper or lower case.
        auto anyCase = [&](const QString &name) {
            QString result;
            for (QChar c : name)
                result += random.bounded(2) ? c.toUpper() : c.toLower();
            return result;
        };
        LineArray lines;
        for (int i = 0; i < 400; ++i) {
            // Header i sits at position 2i and its key line at 2i + 1, so each name appears many
            // times, in mixed spellings.
            lines << "[" + anyCase(pool.at(random.bounded(pool.size()))) + "]";
            lines << "Key=" + QString::number(i);
        }
        const SektionIndex index = indexOf(lines);
        QStringList queries = pool;
        // "Missing", "" and "GENERAL " (with a trailing space) match no header and must answer -1.
        // The other queries match pool names only when case is ignored.
        queries << "Missing"
                << ""
                << "GENERAL "
                << "rough"
                << "ROUGH2"
                << "GEBÄUDE"
                << "élite";
        for (const QString &query : queries) {
            const QString wanted = anyCase(query);
            qsizetype walked = -1;
            // This is the first entry whose name equals the query under toUpper, or -1 when none
            // does.
            for (qsizetype i = 0; i < index.size() && walked < 0; ++i) {
                if (index.at(i).Name.toUpper() == wanted.toUpper())
                    walked = i;
            }
            QCOMPARE(index.indexOf(wanted), walked);
            const OptionalLines body = GetSektion(lines, index, wanted);
            QCOMPARE(bool(body), walked >= 0);
            if (body)
                QCOMPARE(body->first(), lines.at(index.at(walked).LineNR.toInt() + 1));
        }
    }
};

QTEST_APPLESS_MAIN(TestSektionAccess)
#include "tst_sektionaccess.moc"
