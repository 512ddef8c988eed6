#include "RulesText.h"

#include "RulesLine.h"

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

} // namespace

bool RulesText::read(const QString &text, QStringList &kept, qsizetype maxKept)
{
    m_lines.clear();
    m_rawOfKept.clear();
    const qsizetype size = text.size();
    const QChar *data = text.constData();
    qsizetype start = 0;
    while (start < size) {
        qsizetype end = start;
        while (end < size && data[end] != u'\r' && data[end] != u'\n')
            ++end;
        const QStringView line(data + start, end - start);
        Line raw;
        if (RulesLine::isKept(line)) {
            if (kept.size() == maxKept)
                return false;
            raw.kept = qint32(kept.size());
            m_rawOfKept.append(qint32(m_lines.size()));
            kept.append(line.toString());
        } else {
            raw.text = line.toString();
        }
        if (end == size) {
            raw.end = LineEnd::None;
        } else if (data[end] == u'\n') {
            raw.end = LineEnd::Lf;
        } else if (end + 1 < size && data[end + 1] == u'\n') {
            raw.end = LineEnd::CrLf;
            ++end;
        } else {
            raw.end = LineEnd::Cr;
        }
        m_lines.append(std::move(raw));
        start = end + 1;
    }
    return true;
}

QString RulesText::compose(const QStringList &kept, qsizetype from, qsizetype to) const
{
    qsizetype length = 0;
    for (qsizetype r = from; r < to; ++r) {
        const Line &line = m_lines.at(r);
        length += (line.kept >= 0 ? kept.at(line.kept).size() : line.text.size()) + 2;
    }
    QString text;
    text.reserve(length);
    for (qsizetype r = from; r < to; ++r) {
        const Line &line = m_lines.at(r);
        text.append(line.kept >= 0 ? kept.at(line.kept) : line.text).append(endText(line.end));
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

RulesText::LineEnd RulesText::firstLineEnd() const
{
    for (const Line &line : m_lines) {
        if (line.end != LineEnd::None)
            return line.end;
    }
    return LineEnd::CrLf;
}
