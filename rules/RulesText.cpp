#include "RulesText.h"

#include "RulesLine.h"
#include "Windows1252.h"

#include <QtAlgorithms>
#include <QtEndian>

#include <algorithm>
#include <limits>

namespace {

QStringView endText(RulesText::LineEnd end)
{
    switch (end) {
    case RulesText::LineEnd::Lf:
        return u"\n";
    case RulesText::LineEnd::Cr:
        return u"\r";
    case RulesText::LineEnd::CrLf:
        return u"\r\n";
    case RulesText::LineEnd::None:
        break;
    }
    return {};
}

// The high bit of every byte of word that is zero, and no other bit.
quint64 zeroBytes(quint64 word)
{
    constexpr quint64 Low7 = 0x7F7F7F7F7F7F7F7FULL;
    return ~(((word & Low7) + Low7) | word | Low7);
}

constexpr quint64 EveryByte = 0x0101010101010101ULL;

// The LFs from start to end, eight bytes at a time.
qsizetype lineFeedCount(const char *start, const char *end)
{
    qsizetype count = 0;
    const char *p = start;
    while (end - p >= 8) {
        // A byte of sums holds the hits of up to 255 words.
        quint64 sums = 0;
        for (int words = 0; words < 255 && end - p >= 8; ++words, p += 8)
            sums += zeroBytes(qFromLittleEndian<quint64>(p) ^ (EveryByte * '\n')) >> 7;
        constexpr quint64 LowBytes = 0x00FF00FF00FF00FFULL;
        const quint64 pairSums = (sums & LowBytes) + ((sums >> 8) & LowBytes);
        count += qsizetype((pairSums * 0x0001000100010001ULL) >> 48);
    }
    return count + std::count(p, end, '\n');
}

// The first CR or LF at or after start, or end. Rules lines are short: eight bytes at a time
// beat two memchr calls a line.
const char *lineEndFrom(const char *start, const char *end)
{
    const char *p = start;
    for (; end - p >= 8; p += 8) {
        const quint64 word = qFromLittleEndian<quint64>(p);
        const quint64 ends = zeroBytes(word ^ (EveryByte * '\n')) | zeroBytes(word ^ (EveryByte * '\r'));
        if (ends)
            return p + qCountTrailingZeroBits(ends) / 8;
    }
    while (p < end && *p != '\n' && *p != '\r')
        ++p;
    return p;
}

// Windows-1252 is one character per byte: a line's bytes and its characters lie at the same place.

} // namespace

bool RulesText::read(const QByteArray &bytes, QStringList &kept, qsizetype maxKept)
{
    if (bytes.size() > std::numeric_limits<qint32>::max())
        return false;
    m_text = Windows1252::decode(bytes);
    m_lines.clear();
    m_rawOfKept.clear();
    const char *data = bytes.constData();
    const char *const end = data + bytes.size();
    // Every LF ends a line, and so, rarely, does a lone CR: counting the LFs sizes each list once
    // for nearly every file, without a pass that tells a lone CR from a CR LF.
    const qsizetype lines = lineFeedCount(data, end) + 1;
    const qsizetype keptAtMost = std::min(lines, maxKept);
    m_lines.reserve(lines);
    m_rawOfKept.reserve(keptAtMost);
    kept.reserve(kept.size() + keptAtMost);
    for (const char *start = data; start < end;) {
        const char *lineEnd = lineEndFrom(start, end);
        const qsizetype length = lineEnd - start;
        Line line;
        if (RulesLine::isKept(QByteArrayView(start, length))) {
            if (kept.size() == maxKept)
                return false;
            line.kept = qint32(kept.size());
            m_rawOfKept.append(qint32(m_lines.size()));
            kept.append(QString::fromRawData(m_text.constData() + (start - data), length));
        } else {
            line.start = qint32(start - data);
            line.length = qint32(length);
        }
        if (lineEnd == end) {
            line.end = LineEnd::None;
        } else if (*lineEnd == '\n') {
            line.end = LineEnd::Lf;
        } else if (lineEnd + 1 < end && lineEnd[1] == '\n') {
            line.end = LineEnd::CrLf;
            ++lineEnd;
        } else {
            line.end = LineEnd::Cr;
        }
        m_lines.append(line);
        start = lineEnd + 1;
    }
    return true;
}

QString RulesText::compose(const QStringList &kept, qsizetype from, qsizetype to) const
{
    qsizetype length = 0;
    for (qsizetype r = from; r < to; ++r) {
        const Line &line = m_lines.at(r);
        length += (line.kept >= 0 ? kept.at(line.kept).size() : line.length) + 2;
    }
    QString text;
    text.reserve(length);
    for (qsizetype r = from; r < to; ++r) {
        const Line &line = m_lines.at(r);
        if (line.kept >= 0)
            text.append(kept.at(line.kept));
        else
            text.append(QStringView(m_text).sliced(line.start, line.length));
        text.append(endText(line.end));
    }
    return text;
}

void RulesText::insertKeptAfter(qsizetype k)
{
    const qsizetype raw = m_rawOfKept.at(k);
    Line added;
    added.kept = qint32(k + 1);
    added.end = m_lines.at(raw).end;
    if (added.end == LineEnd::None) {
        m_lines[raw].end = firstLineEnd();
        added.end = LineEnd::None;
    }
    for (Line &line : m_lines) {
        if (line.kept > k)
            ++line.kept;
    }
    m_lines.insert(raw + 1, std::move(added));
    for (qint32 &r : m_rawOfKept) {
        if (r > raw)
            ++r;
    }
    m_rawOfKept.insert(k + 1, qint32(raw + 1));
}

QStringView RulesText::lineBreak() const
{
    return endText(firstLineEnd());
}

RulesText::LineEnd RulesText::firstLineEnd() const
{
    for (const Line &line : m_lines) {
        if (line.end != LineEnd::None)
            return line.end;
    }
    return LineEnd::CrLf;
}
