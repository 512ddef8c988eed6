/*
 * Reads rule values the way the game does. Text cuts a value at ';' and trims spaces and tabs;
 * every public function reads through it. Inside, numberLength measures a leading number and
 * wholeNumber accepts an item only when all of it is a number, with an optional '%'. isSwitchWord
 * knows the yes/no words. Same splits both values at commas and compares them item by item through
 * sameItem, trying case-insensitive text first, then numeric value, then the meaning of a switch
 * word.
 */
#include "GameValue.h"

#include <QList>
#include <QStringList>

namespace GameValue {

namespace {

// Only space and tab are blanks; other whitespace stays part of the value.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QStringView trimmed(QStringView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

// The length of the number at text's start; 0 when there is none.
qsizetype numberLength(QStringView text)
{
    // An optional sign, then digits with at most one point: "-1.5x" gives 4, "1.2.3" stops at the
    // second point and gives 3, "+." gives 0 because no digit follows.
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    bool digit = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'.' && !point)
            point = true;
        else if (c >= u'0' && c <= u'9')
            digit = true;
        else
            break;
    }
    return digit ? i : 0;
}

// A whole item that is a number, optionally a percentage: its value, or nothing.
std::optional<double> wholeNumber(QStringView item, bool &percent)
{
    // "50%" gives 50 with percent set; "5e3" gives nothing because numberLength stops at the e.
    percent = item.endsWith(u'%');
    if (percent)
        item.chop(1);
    const qsizetype length = numberLength(item);
    if (length == 0 || length != item.size())
        return std::nullopt;
    return item.toDouble();
}

// yes, no, true, false, y, n, t, f, 1 or 0: the yes/no words a switch is written with.
bool isSwitchWord(QStringView item)
{
    for (QStringView word : {u"yes", u"no", u"true", u"false", u"y", u"n", u"t", u"f", u"1", u"0"}) {
        if (item.compare(word, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool sameItem(QStringView a, QStringView b)
{
    if (a.compare(b, Qt::CaseInsensitive) == 0)
        return true;
    bool percentA = false;
    bool percentB = false;
    const std::optional<double> numberA = wholeNumber(a, percentA);
    const std::optional<double> numberB = wholeNumber(b, percentB);
    // So "1.0" equals "1" and "50%" equals "50.0%", but "50%" differs from "50".
    if (numberA && numberB)
        return percentA == percentB && *numberA == *numberB;
    // Otherwise "yes" equals "true", "T" or "1", and "no" equals "f"; two different texts that are
    // not switch words differ.
    return isSwitchWord(a) && isSwitchWord(b) && IsYes(a) == IsYes(b);
}

} // namespace

QStringView Text(QStringView value)
{
    const qsizetype note = value.indexOf(u';');
    return trimmed(note < 0 ? value : value.first(note));
}

// "12abc ;x" reads as 12; "abc" and "-" read as nothing.
std::optional<double> LeadingNumber(QStringView value)
{
    const QStringView text = Text(value);
    const qsizetype length = numberLength(text);
    if (length == 0)
        return std::nullopt;
    return text.first(length).toDouble();
}

bool IsYesNoWord(QStringView value)
{
    const QStringView text = Text(value);
    // The size and digit tests exclude the single letters and "1"/"0", which leaves yes, no, true
    // and false.
    return text.size() > 1 && isSwitchWord(text) && !text.front().isDigit();
}

bool IsYes(QStringView value)
{
    const QStringView text = Text(value);
    if (text.isEmpty())
        return false;
    const QChar first = text.front().toLower();
    // Only the first letter counts, so "Yellow" reads yes; an empty value reads no.
    return first == u'y' || first == u't' || first == u'1';
}

QString SwitchWord(QStringView spelling, bool yes)
{
    const QStringView text = Text(spelling);
    if (!isSwitchWord(text))
        return yes ? QStringLiteral("yes") : QStringLiteral("no");
    static const QStringList words{QStringLiteral("no"),   QStringLiteral("yes"), QStringLiteral("false"),
                                   QStringLiteral("true"), QStringLiteral("n"),   QStringLiteral("y"),
                                   QStringLiteral("f"),    QStringLiteral("t"),   QStringLiteral("0"),
                                   QStringLiteral("1")};
    // The pair of words that spelling belongs to, then the one that means yes or no.
    const qsizetype at = words.indexOf(text.toString().toLower());
    // words pairs each no with its yes, so at - at % 2 is the pair's no. For spelling "T", at is
    // 7, the pair starts at 6, and yes picks "t". at is never -1 here, because isSwitchWord
    // matched without regard to case.
    QString word = words.at(at - at % 2 + (yes ? 1 : 0));
    // A spelling of more than one letter, all in capitals, answers in capitals ("TRUE" with no
    // gives "FALSE"); a capital first letter alone gives "False" or "T".
    if (text == text.toString().toUpper() && text.size() > 1)
        return word.toUpper();
    if (text.front().isUpper())
        word[0] = word[0].toUpper();
    return word;
}

bool Same(QStringView a, QStringView b)
{
    const QList<QStringView> itemsA = Text(a).split(u',');
    const QList<QStringView> itemsB = Text(b).split(u',');
    // Lists with different numbers of items always differ; an empty value is one empty item.
    if (itemsA.size() != itemsB.size())
        return false;
    for (qsizetype i = 0; i < itemsA.size(); ++i) {
        if (!sameItem(trimmed(itemsA.at(i)), trimmed(itemsB.at(i))))
            return false;
    }
    return true;
}

bool NamesNothing(QStringView value)
{
    const QStringView text = Text(value);
    // An empty value and "none", in any case, name no section.
    return text.isEmpty() || text.compare(u"none", Qt::CaseInsensitive) == 0;
}

} // namespace GameValue
