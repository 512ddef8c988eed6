#include "RulesText.h"

#include "RulesLine.h"
#include "Windows1252.h"

#include <algorithm>
#include <cstring>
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

// The first CR or LF at or after start, or end.
const char *lineEndFrom(const char *start, const char *end)
{
    const auto *lf = static_cast<const char *>(std::memchr(start, '\n', std::size_t(end - start)));
    const char *limit = lf ? lf : end;
    const auto *cr = static_cast<const char *>(std::memchr(start, '\r', std::size_t(limit - start)));
    return cr ? cr : limit;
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
    // Rules lines are short: one allocation per list covers most files.
    const qsizetype expected = std::min<qsizetype>(bytes.size() / 16 + 16, maxKept);
    m_lines.reserve(expected);
    m_rawOfKept.reserve(expected);
    kept.reserve(kept.size() + expected);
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
