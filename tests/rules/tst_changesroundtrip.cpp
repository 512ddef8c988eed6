// The round trip of a change file over many mods made at random from the sample defaults: applying
// the export of a mod to the defaults gives a file with exactly the mod's differences, and
// applying it to the mod itself changes no byte.
#include "ChangesApplier.h"
#include "ChangesExport.h"
#include "DocumentComparison.h"
#include "RulesDocument.h"
#include "TestFiles.h"
#include "Windows1252.h"

#include <QRandomGenerator>
#include <QTest>

#include <ranges>

namespace {

QByteArray bytesOf(const QString &text)
{
    QByteArray bytes;
    if (!Windows1252::encode(text, bytes))
        qFatal("text not encodable");
    return bytes;
}

// The lines of --changes, sorted and upper-cased: applying keeps the file's own headers, and the
// change list names a section as its header spells it, which the game reads ignoring case.
QStringList foldedChanges(const RulesDocument &work, const RulesDocument &defaults)
{
    QStringList lines;
    const DocumentComparison comparison({work.Lines(), work.Index()}, {defaults.Lines(), defaults.Index()});
    for (const RulesChangeType &change : comparison.Differences())
        lines.append(change.tabSeparated().toUpper());
    lines.sort();
    return lines;
}

// A mod made from the defaults' lines by edits chosen at random: values changed (with and
// without a note), notes added to values, keys and sections added, units added to a list with a
// section of their own, sections given again under another case and headers spelled otherwise.
class RandomMod {
public:
    RandomMod(const QByteArray &defaults, quint32 seed) : m_random(seed)
    {
        m_lines = QString::fromLatin1(defaults).split(QStringLiteral("\r\n"));
    }

    QByteArray Make(int edits)
    {
        for (int i = 0; i < edits; ++i)
            edit();
        return bytesOf(m_lines.join(QStringLiteral("\r\n")));
    }

private:
    void edit()
    {
        switch (m_random.bounded(7)) {
        case 0:
            changeValue(true);
            break;
        case 1:
            changeValue(false);
            break;
        case 2:
            addKey();
            break;
        case 3:
            addSection();
            break;
        case 4:
            addUnit();
            break;
        case 5:
            repeatSection();
            break;
        default:
            respellHeader();
            break;
        }
    }

    int randomLine(bool (*wanted)(const QString &, bool inList))
    {
        for (int tries = 0; tries < 200; ++tries) {
            const int line = int(m_random.bounded(m_lines.size()));
            if (wanted(m_lines.at(line), inList(line)))
                return line;
        }
        return -1;
    }

    // In a section whose keys are all numbers: a list, whose entries can be added to but not
    // taken away or replaced through a change file.
    bool inList(int line) const
    {
        int header = line;
        while (header >= 0 && !m_lines.at(header).startsWith(u'['))
            --header;
        bool numbered = false;
        for (int i = header + 1; i < m_lines.size() && !m_lines.at(i).startsWith(u'['); ++i) {
            const qsizetype equals = m_lines.at(i).indexOf(u'=');
            if (equals <= 0 || m_lines.at(i).startsWith(u';'))
                continue;
            m_lines.at(i).first(equals).toInt(&numbered);
            if (!numbered)
                return false;
        }
        return header >= 0 && numbered;
    }

    static bool isValueLine(const QString &line, bool inList)
    {
        return !inList && line.size() > 2 && !line.startsWith(u';') && !line.startsWith(u'[') &&
               line.contains(u'=');
    }

    static bool isHeader(const QString &line, bool) { return line.startsWith(u'['); }

    QString randomValue()
    {
        static const QStringList words{QStringLiteral("yes"), QStringLiteral("no"), QStringLiteral("GAPOWR"),
                                       QStringLiteral("Wert mit Leerzeichen"), QStringLiteral("1,2,3")};
        if (m_random.bounded(2) == 0)
            return QString::number(m_random.bounded(5000)) +
                   (m_random.bounded(2) ? QStringLiteral(".5") : QString());
        return words.at(m_random.bounded(words.size()));
    }

    QString note()
    {
        return m_random.bounded(2) ? QStringLiteral(" ; Anm. ") + QString::number(m_random.bounded(100))
                                   : QString();
    }

    // A new value, or (keep) the same value with a note after it.
    void changeValue(bool keep)
    {
        const int line = randomLine(isValueLine);
        if (line < 0)
            return;
        QString &text = m_lines[line];
        const qsizetype equals = text.indexOf(u'=');
        if (keep)
            text.append(QStringLiteral("  ; nur eine Anmerkung"));
        else
            text = text.first(equals + 1) + randomValue() + note();
    }

    void addKey()
    {
        const int header = randomLine(isHeader);
        if (header >= 0)
            m_lines.insert(header + 1, QStringLiteral("Neu%1=").arg(m_counter++) + randomValue() + note());
    }

    void addSection()
    {
        const int header = randomLine(isHeader);
        if (header < 0)
            return;
        QStringList section{QStringLiteral("[Abschnitt%1]").arg(m_counter++)};
        for (quint32 keys = m_random.bounded(3); keys > 0; --keys)
            section.append(QStringLiteral("Schluessel%1=").arg(keys) + randomValue() + note());
        for (const QString &line : std::as_const(section) | std::views::reverse)
            m_lines.insert(header, line);
    }

    void addUnit()
    {
        static const QStringList lists{QStringLiteral("[BuildingTypes]"), QStringLiteral("[VehicleTypes]"),
                                       QStringLiteral("[InfantryTypes]"), QStringLiteral("[AircraftTypes]")};
        const qsizetype list = m_lines.indexOf(lists.at(m_random.bounded(lists.size())));
        if (list < 0)
            return;
        const QString id = QStringLiteral("Einheit%1").arg(m_counter++);
        m_lines.insert(list + 1, QStringLiteral("%1=%2").arg(900 + m_counter).arg(id) + note());
        m_lines.append(u'[' + id.toUpper() + u']');
        m_lines.append(QStringLiteral("Name=") + id);
        m_lines.append(QStringLiteral("Cost=") + randomValue());
    }

    // The game reads only the first section of a name: the repeated one changes nothing.
    void repeatSection()
    {
        const int header = randomLine(isHeader);
        if (header < 0)
            return;
        m_lines.append(m_lines.at(header).toLower());
        m_lines.append(QStringLiteral("Cost=") + randomValue());
    }

    void respellHeader()
    {
        const int header = randomLine(isHeader);
        if (header >= 0)
            m_lines[header] = m_lines.at(header).toLower();
    }

    QRandomGenerator m_random;
    QStringList m_lines;
    int m_counter = 0;
};

} // namespace

class TestChangesRoundTrip : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_defaultsBytes = TestFiles::contents(TestFiles::sample("Defrules.ini"));
        QVERIFY(!m_defaultsBytes.isEmpty());
        QCOMPARE(m_defaults.ReadBytes(m_defaultsBytes), RulesFileError::None);
    }

    void roundTripOfRandomMods()
    {
        int withChanges = 0;
        for (quint32 seed = 1; seed <= 100; ++seed) {
            const QByteArray modBytes = RandomMod(m_defaultsBytes, seed).Make(1 + int(seed % 12));
            RulesDocument mod;
            QCOMPARE(mod.ReadBytes(modBytes), RulesFileError::None);
            RulesDocument changes;
            QCOMPARE(changes.ReadBytes(bytesOf(ChangesExport(mod, m_defaults).Text())), RulesFileError::None);
            const ChangesApplier applier(changes, m_defaults);

            RulesDocument result;
            QCOMPARE(result.ReadBytes(m_defaultsBytes), RulesFileError::None);
            QVERIFY2(applier.ConflictsWith(result).isEmpty(), qPrintable(QString::number(seed)));
            applier.ApplyTo(result);
            const QStringList expected = foldedChanges(mod, m_defaults);
            withChanges += expected.isEmpty() ? 0 : 1;
            if (foldedChanges(result, m_defaults) != expected) {
                qWarning("seed %u: the export\n%s", seed, qPrintable(ChangesExport(mod, m_defaults).Text()));
                QCOMPARE(foldedChanges(result, m_defaults), expected);
            }

            QVERIFY2(applier.ConflictsWith(mod).isEmpty(), qPrintable(QString::number(seed)));
            applier.ApplyTo(mod);
            QVERIFY2(bytesOf(mod.Compose()) == modBytes, qPrintable(QString::number(seed)));
        }
        // The mods are no empty ones.
        QVERIFY2(withChanges > 80, qPrintable(QString::number(withChanges)));
    }

private:
    QByteArray m_defaultsBytes;
    RulesDocument m_defaults;
};

QTEST_GUILESS_MAIN(TestChangesRoundTrip)
#include "tst_changesroundtrip.moc"
