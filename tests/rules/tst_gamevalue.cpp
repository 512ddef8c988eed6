/*
 * Checks GameValue's rules for reading rule values: when two spellings mean the same, whether a
 * value reads as yes, whether it is a yes/no word, what text remains once whitespace and notes are
 * dropped, whether it names nothing, and which switch word keeps a given spelling's style. Each
 * data slot lists input spellings with their expected results, and its paired slot fetches a row
 * and checks it.
 */
#include "GameValue.h"

#include <QtTest>

class TstGameValue : public QObject {
    Q_OBJECT

private slots:
    void same_data();
    void same();
    void isYes_data();
    void isYes();
    void yesNoWord_data();
    void yesNoWord();
    void text_data();
    void text();
    void switchWord_data();
    void switchWord();
};

// Rows spell out Same's rules. Yes/no words and the digits 1 and 0 match each other; names ignore
// case; numbers compare by value; percentages match only percentages. A ";" note and surrounding
// whitespace are ignored; lists compare item by item in order; empty matches only empty.
void TstGameValue::same_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");

    QTest::newRow("true and yes") << "true"
                                  << "yes" << true;
    QTest::newRow("1 and yes") << "1"
                               << "Yes" << true;
    QTest::newRow("false and no") << "FALSE"
                                  << "no" << true;
    QTest::newRow("0 and false") << "0"
                                 << "false" << true;
    QTest::newRow("true and no") << "true"
                                 << "no" << false;
    QTest::newRow("1 and no") << "1"
                              << "no" << false;
    QTest::newRow("name ignoring case") << "Heavy"
                                        << "heavy" << true;
    QTest::newRow("other name") << "Heavy"
                                << "Light" << false;
    QTest::newRow("point first") << ".25"
                                 << "0.25" << true;
    QTest::newRow("trailing zero") << "1.50"
                                   << "1.5" << true;
    QTest::newRow("other number") << ".25"
                                  << "0.26" << false;
    QTest::newRow("percentages") << "50%"
                                 << "50.0%" << true;
    QTest::newRow("percentage and number") << "50%"
                                           << "50" << false;
    // "6;1" keeps only what comes before the ";", so it reads as 6.
    QTest::newRow("a note right after the value") << "6;1"
                                                  << "6" << true;
    QTest::newRow("trailing spaces") << "300  "
                                     << "300" << true;
    QTest::newRow("spaces and a tab around it") << " 100\t"
                                                << "100" << true;
    QTest::newRow("list ignoring case and spaces") << "GAPILE, gacnst"
                                                   << "gapile,GACNST" << true;
    QTest::newRow("list of numbers") << "100%,.5"
                                     << "100%,0.5" << true;
    // Same items in another order do not match: list order counts.
    QTest::newRow("list in another order") << "GAPILE,GACNST"
                                           << "GACNST,GAPILE" << false;
    QTest::newRow("longer list") << "A,B"
                                 << "A" << false;
    QTest::newRow("empty and something") << ""
                                         << "0" << false;
    QTest::newRow("both empty") << ""
                                << "" << true;
    // Only 1 and 0 stand for a switch, so "2" is not yes.
    QTest::newRow("a number is no switch word") << "2"
                                                << "yes" << false;
}

void TstGameValue::same()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    // Each row is checked in both orders, so Same must give the same answer either way round.
    QCOMPARE(GameValue::Same(a, b), same);
    QCOMPARE(GameValue::Same(b, a), same);
}

// When read as yes, the letter y, the digit 1 and a leading space all count, and a note after ";"
// is ignored.
void TstGameValue::isYes_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("yes");

    QTest::newRow("yes") << "yes" << true;
    QTest::newRow("True") << "True" << true;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("y with a note") << "y ; ja" << true;
    QTest::newRow("no") << "no" << false;
    QTest::newRow("false") << "false" << false;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("a space first") << " yes" << true;
}

void TstGameValue::isYes()
{
    QFETCH(QString, value);
    QFETCH(bool, yes);
    QCOMPARE(GameValue::IsYes(value), yes);
}

// Unlike IsYes, only the spelled-out words count: the digit 1, the letter y and words that merely
// begin with yes do not.
void TstGameValue::yesNoWord_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("word");

    QTest::newRow("yes") << "yes" << true;
    QTest::newRow("False") << "False" << true;
    QTest::newRow("with a note") << "true ;an" << true;
    QTest::newRow("a digit is a number") << "1" << false;
    QTest::newRow("a letter") << "y" << false;
    QTest::newRow("a word") << "yesterday" << false;
}

void TstGameValue::yesNoWord()
{
    QFETCH(QString, value);
    QFETCH(bool, word);
    QCOMPARE(GameValue::IsYesNoWord(value), word);
}

// Text drops surrounding spaces or tabs and any ";" note. NamesNothing holds for "None " and for a
// tab alone.
void TstGameValue::text_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("namesNothing");

    QTest::newRow("plain") << "GACNST"
                           << "GACNST" << false;
    QTest::newRow("trailing space") << "GACNST "
                                    << "GACNST" << false;
    QTest::newRow("tab first") << "\tGACNST"
                               << "GACNST" << false;
    QTest::newRow("note") << "GACNST;old"
                          << "GACNST" << false;
    QTest::newRow("none") << "None "
                          << "None" << true;
    QTest::newRow("a tab only") << "\t"
                                << "" << true;
}

void TstGameValue::text()
{
    QFETCH(QString, value);
    QFETCH(QString, text);
    QFETCH(bool, namesNothing);
    QCOMPARE(GameValue::Text(value).toString(), text);
    QCOMPARE(GameValue::NamesNothing(value), namesNothing);
}

// SwitchWord gives the word for the wanted value in the spelling's style: true/false, capitalised,
// upper case, digit or letter. A note is dropped, and an empty or unknown spelling falls back to
// lower-case yes/no.
void TstGameValue::switchWord_data()
{
    QTest::addColumn<QString>("spelling");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("word");

    QTest::newRow("true stays true/false") << "true" << false << "false";
    QTest::newRow("false to true") << "false" << true << "true";
    QTest::newRow("capitalised") << "True" << false << "False";
    QTest::newRow("upper case") << "YES" << false << "NO";
    QTest::newRow("digit") << "1" << false << "0";
    QTest::newRow("letter") << "n" << true << "y";
    QTest::newRow("with a note") << "yes ; ja" << false << "no";
    QTest::newRow("no switch word") << "" << true << "yes";
    QTest::newRow("other word") << "maybe" << false << "no";
}

void TstGameValue::switchWord()
{
    QFETCH(QString, spelling);
    QFETCH(bool, yes);
    QFETCH(QString, word);
    QCOMPARE(GameValue::SwitchWord(spelling, yes), word);
    // Reading the returned word back through IsYes must give the requested value, for every style.
    QCOMPARE(GameValue::IsYes(word), yes);
}

QTEST_APPLESS_MAIN(TstGameValue)
#include "tst_gamevalue.moc"
