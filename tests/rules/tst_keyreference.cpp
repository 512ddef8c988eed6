/*
 * Tests KeyReference, the per-kind table of known keys with type, range and German and English
 * descriptions, and DocumentSectionKinds, which works out which kinds a section serves as in a
 * document. initTestCase points XDG_CONFIG_HOME at a temporary folder and writes a user key file
 * there before any test calls KeyReference::Shared(), so the shared reference holds the program's
 * keys plus the user's. Tests of the line format, problem messages and replacement use their own
 * KeyReference filled through Add.
 */
#include "DocumentSectionKinds.h"
#include "KeyReference.h"

#include <QtTest>

using namespace MdlRulesINI;

class TestKeyReference : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void programReferenceLoads();
    void userFileAddsKeys();
    void everyKindHasKeys();
    void typesAndRanges_data();
    void typesAndRanges();
    void unreadableLines_data();
    void unreadableLines();
    void laterLineReplaces();
    void nearestKey_data();
    void nearestKey();
    void sectionKinds_data();
    void sectionKinds();

private:
    // Lives as long as the test object, so the user file stays for every test and goes with the
    // folder afterwards.
    QTemporaryDir m_config;
};

void TestKeyReference::initTestCase()
{
    // The user's file lives beside the settings: a folder of this test's own.
    QVERIFY(m_config.isValid());
    // Set before any call to KeyReference::Shared(), so the shared reference finds this user file,
    // not one in the real user settings.
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    // Fails early if UserFilePath ignores the variable, which would otherwise make the test write
    // into the real settings.
    QVERIFY(KeyReference::UserFilePath().startsWith(m_config.path()));
    // The user file's parent folder must exist before QFile can create the file.
    QDir().mkpath(QFileInfo(KeyReference::UserFilePath()).path());
    QFile user(KeyReference::UserFilePath());
    QVERIFY(user.open(QIODevice::WriteOnly));
    // A bracket line names one or more kinds, separated by commas. Each key line has five "|"
    // fields: key, type, range, German, English. Lines starting with "#" are notes.
    user.write("# an engine extension's keys\n"
               "[building, vehicle]\n"
               "AttachEffect | text | | Wirkung bei Treffer | Effect on hit\n"
               "[weapon]\n"
               "Burst | number | 1..8 | Schüsse je Salve (erweitert) | Shots per burst (extended)\n");
}

void TestKeyReference::programReferenceLoads()
{
    const KeyReference &reference = KeyReference::Shared();
    // The lookup key is lower case, yet the stored spelling "Strength" comes back.
    const KeyInfo *strength = reference.Find(SectionKind::Building, u"strength");
    QVERIFY(strength);
    QCOMPARE(strength->Key, QStringLiteral("Strength"));
    QCOMPARE(strength->ValueType, KeyInfo::Type::Number);
    // Without a language argument, Description and TypeName give German; u"en" gives English.
    QCOMPARE(strength->Description(), QStringLiteral("Lebenspunkte"));
    QCOMPARE(strength->Description(u"en"), QStringLiteral("Hit points"));
    QCOMPARE(strength->TypeName(), QStringLiteral("Zahl"));
    QCOMPARE(strength->TypeName(u"en"), QStringLiteral("number"));
    // A key of one kind is not one of another.
    QVERIFY(!reference.Find(SectionKind::Weapon, u"Strength"));
    // [General] also knows prerequisite keys such as PrerequisiteGDIFactory.
    QVERIFY(reference.Find(SectionKind::General, u"PrerequisiteGDIFactory"));
}

void TestKeyReference::userFileAddsKeys()
{
    const KeyReference &reference = KeyReference::Shared();
    // AttachEffect came under "[building, vehicle]", so vehicles have it and infantry do not.
    QVERIFY(reference.Find(SectionKind::Vehicle, u"AttachEffect"));
    QVERIFY(!reference.Find(SectionKind::Infantry, u"AttachEffect"));
    const KeyInfo *burst = reference.Find(SectionKind::Weapon, u"Burst");
    QVERIFY(burst);
    QCOMPARE(burst->Description(), QStringLiteral("Schüsse je Salve (erweitert)"));
    // RangeText puts a language-specific word before the stored "1..8".
    QCOMPARE(burst->RangeText(), QStringLiteral("Bereich 1..8"));
    QCOMPARE(burst->RangeText(u"en"), QStringLiteral("range 1..8"));
}

void TestKeyReference::everyKindHasKeys()
{
    // Every kind needs at least seven keys; a failure names the kind by its file name.
    for (SectionKind kind : SectionKinds::All)
        QVERIFY2(KeyReference::Shared().Keys(kind).size() >= 7,
                 qPrintable(SectionKinds::fileName(kind).toString()));
}

// Each row names a kind by file name, a key, and the German type and range texts expected. A
// section type shows its target kind in parentheses; a lower bound alone reads "ab 0"; no range
// gives empty text.
void TestKeyReference::typesAndRanges_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("range");

    QTest::newRow("percentage") << "general"
                                << "RefundPercent"
                                << "Prozentangabe"
                                << "Bereich 0..100";
    QTest::newRow("yes/no") << "general"
                            << "FogOfWar"
                            << "Ja/Nein"
                            << "";
    QTest::newRow("a vehicle's name") << "building"
                                      << "FreeUnit"
                                      << "Abschnitt (Fahrzeug)"
                                      << "";
    QTest::newRow("a list of buildings") << "infantry"
                                         << "Prerequisite"
                                         << "Liste von Abschnitten (Gebäude)"
                                         << "";
    QTest::newRow("fixed words") << "aircraft"
                                 << "Armor"
                                 << "eines von: none, wood, light, heavy, concrete"
                                 << "";
    QTest::newRow("percentages") << "warhead"
                                 << "Verses"
                                 << "Liste von Prozentangaben"
                                 << "ab 0";
    QTest::newRow("terrain speed") << "terrain"
                                   << "Hover"
                                   << "Prozentangabe"
                                   << "ab 0";
    QTest::newRow("tiberium") << "tiberium"
                              << "GrowthPercentage"
                              << "Zahl"
                              << "Bereich 0..1";
    QTest::newRow("a projectile's weapon") << "projectile"
                                           << "ShrapnelWeapon"
                                           << "Abschnitt (Waffe)"
                                           << "";
}

void TestKeyReference::typesAndRanges()
{
    QFETCH(QString, kind);
    QFETCH(QString, key);
    QFETCH(QString, type);
    QFETCH(QString, range);
    // fromFileName is dereferenced unchecked, so every row's kind must be a valid file name.
    const KeyInfo *info = KeyReference::Shared().Find(*SectionKinds::fromFileName(kind), key);
    QVERIFY(info);
    QCOMPARE(info->TypeName(), type);
    QCOMPARE(info->RangeText(), range);
}

void TestKeyReference::unreadableLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("problems");

    QTest::newRow("a key before any kind")
        << "A | text | | a | b" << QStringList{"Zeile 1: Schlüssel ohne Art darüber"};
    QTest::newRow("an unknown kind") << "# note\n[boat]\nA | text | | a | b"
                                     << QStringList{"Zeile 2: unbekannte Art [boat]",
                                                    "Zeile 3: Schlüssel ohne Art darüber"};
    QTest::newRow("too few fields") << "[weapon]\nA | text | a | b"
                                    << QStringList{
                                           "Zeile 2: fünf Felder erwartet (Schlüssel | Typ | Bereich | "
                                           "Deutsch | English)"};
    QTest::newRow("an unknown type") << "[weapon]\nA | colour | | a | b"
                                     << QStringList{"Zeile 2: unbekannter Typ colour"};
    QTest::newRow("a name of no kind")
        << "[weapon]\nA | section:boat | | a | b" << QStringList{"Zeile 2: unbekannter Typ section:boat"};
    QTest::newRow("a range without dots")
        << "[weapon]\nA | number | 5 | a | b" << QStringList{"Zeile 2: Bereich nicht als min..max lesbar"};
    // CR LF endings, blank lines and notes are all read without problems.
    QTest::newRow("CR LF, blank lines and notes") << "# x\r\n\r\n[weapon]\r\nA | number | 1..2 | a | b\r\n"
                                                  << QStringList();
}

void TestKeyReference::unreadableLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, problems);
    // A fresh reference, so only the row's text is in it and Shared() is untouched.
    KeyReference reference;
    QCOMPARE(reference.Add(text), problems);
    // Each failing row's only key line is the bad one, so weapon keys stay empty exactly when
    // problems are reported.
    QCOMPARE(reference.Keys(SectionKind::Weapon).isEmpty(), !problems.isEmpty());
}

void TestKeyReference::laterLineReplaces()
{
    KeyReference reference;
    // "[weapon, warhead]" gives A and B to both kinds, then "[weapon]" redefines a for weapons
    // alone.
    QVERIFY(reference
                .Add(u"[weapon, warhead]\nA | number | | eins | one\nB | yesno | | b | b\n"
                     u"[weapon]\na | text | | zwei | two\n")
                .isEmpty());
    // The later "a" takes A's place and spelling, ahead of B, and lookups ignore case.
    QCOMPARE(reference.Keys(SectionKind::Weapon), (QStringList{"a", "B"}));
    QCOMPARE(reference.Find(SectionKind::Weapon, u"A")->Description(u"en"), QStringLiteral("two"));
    // The warhead still has the first A, since the later line named only weapon.
    QCOMPARE(reference.Find(SectionKind::Warhead, u"A")->Description(u"en"), QStringLiteral("one"));
}

// Misspellings a letter or a swap away, with case ignored, should lead to the right key; far or
// very short input gives empty text.
void TestKeyReference::nearestKey_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("nearest");

    QTest::newRow("a letter left out") << "building"
                                       << "Stength"
                                       << "Strength";
    QTest::newRow("two letters swapped") << "vehicle"
                                         << "Strenght"
                                         << "Strength";
    QTest::newRow("another case") << "infantry"
                                  << "techlevl"
                                  << "TechLevel";
    QTest::newRow("a warhead's key") << "warhead"
                                     << "Verse"
                                     << "Verses";
    QTest::newRow("nothing near") << "building"
                                  << "Quantenschaum"
                                  << "";
    QTest::newRow("a short key needs a close match") << "weapon"
                                                     << "XY"
                                                     << "";
}

void TestKeyReference::nearestKey()
{
    QFETCH(QString, kind);
    QFETCH(QString, key);
    QFETCH(QString, nearest);
    // Nearest takes a set of kinds, so the single kind is turned into its bit.
    QCOMPARE(KeyReference::Shared().Nearest(SectionKinds::bit(*SectionKinds::fromFileName(kind)), key),
             nearest);
}

// Expected kinds are listed in SectionKinds::All order, as the test collects them.
void TestKeyReference::sectionKinds_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QStringList>("kinds");

    QTest::newRow("general") << "general" << QStringList{"general"};
    QTest::newRow("listed building") << "GAPILE" << QStringList{"building"};
    // [REPAIR] is listed as a vehicle, and its own Primary=repair names it as a weapon too,
    // regardless of case.
    QTest::newRow("a vehicle that is a weapon too") << "Repair" << QStringList{"vehicle", "weapon"};
    // ORCA's "Hellfire ; missiles" counts as Hellfire once the note is dropped.
    QTest::newRow("weapon of an aircraft") << "Hellfire" << QStringList{"weapon"};
    QTest::newRow("warhead of a weapon") << "AP" << QStringList{"warhead"};
    // Organic is a warhead only because [Warheads] lists it; no weapon uses it.
    QTest::newRow("warhead of the list only") << "Organic" << QStringList{"warhead"};
    QTest::newRow("projectile") << "Missile" << QStringList{"projectile"};
    // Splinter is a weapon because Missile's ShrapnelWeapon names it.
    QTest::newRow("a projectile's shrapnel") << "Splinter" << QStringList{"weapon"};
    QTest::newRow("tiberium") << "Vinifera" << QStringList{"tiberium"};
    QTest::newRow("terrain") << "Rough" << QStringList{"terrain"};
    // Nowhere has a section, but ORCA names it only on a second Primary= line, which is not read,
    // so it has no kind.
    QTest::newRow("named but not read by the second line") << "Nowhere" << QStringList();
    // GDI has a section, but nothing refers to it, so it has no kind.
    QTest::newRow("a side") << "GDI" << QStringList();
}

void TestKeyReference::sectionKinds()
{
    QFETCH(QString, section);
    QFETCH(QStringList, kinds);
    const LineArray lines =
        QStringLiteral("[General]\nName=x\n[BuildingTypes]\n1=GAPILE\n[VehicleTypes]\n1=REPAIR\n"
                       "[AircraftTypes]\n1=ORCA\n[Warheads]\n1=Organic\n"
                       "[GAPILE]\nCost=300\n[REPAIR]\nPrimary=repair\n"
                       "[ORCA]\nPrimary=Hellfire ; missiles\nPrimary=Nowhere\n"
                       "[Hellfire]\nWarhead=AP\nProjectile=Missile\n[Missile]\n"
                       "ShrapnelWeapon=Splinter\n[Splinter]\nDamage=1\n[AP]\nVerses=1\n"
                       "[Organic]\nVerses=1\n[Nowhere]\nDamage=1\n[GDI]\nSide=GDI\n"
                       "[Vinifera]\nValue=1\n[Rough]\nFoot=1\n")
            .split(u'\n', Qt::SkipEmptyParts);
    SektionIndex index;
    BuildSektionIndex(lines, index);
    const OptionalLines document = lines;
    // The document and index passed here stay in scope for every use of sectionKinds below.
    const DocumentSectionKinds sectionKinds({document, index}, KeyReference::Shared());
    QStringList names;
    for (SectionKind kind : SectionKinds::All) {
        if (SectionKinds::contains(sectionKinds.Of(section), kind))
            names.append(SectionKinds::fileName(kind).toString());
    }
    QCOMPARE(names, kinds);
    // Uses ignores case: warheads AP and Organic have Verses, while the building GAPILE has only
    // Cost.
    QVERIFY(sectionKinds.Uses(SectionKind::Warhead, u"verses"));
    QVERIFY(!sectionKinds.Uses(SectionKind::Building, u"Verses"));
}

// QTEST_GUILESS_MAIN creates a QCoreApplication, with no GUI needed.
QTEST_GUILESS_MAIN(TestKeyReference)
#include "tst_keyreference.moc"
