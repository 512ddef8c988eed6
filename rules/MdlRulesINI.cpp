#include "MdlRulesINI.h"

#include "UpperCase.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// Windows-1252 maps every byte to one UTF-16 unit and back, the five undefined bytes included.
constexpr const char *RulesEncoding = "windows-1252";

bool isKeptLine(QStringView line)
{
    return line.size() > 2 && line.front() != u';' && line.front() != u' ';
}

bool isHeaderLine(QStringView line)
{
    return !line.isEmpty() && line.front() == u'[';
}

// Cuts text at CR LF, lone CR and lone LF and keeps the lines that a rules document holds.
OptionalLines keptLines(const QString &text)
{
    LineArray lines;
    const qsizetype size = text.size();
    const QChar *data = text.constData();
    qsizetype start = 0;
    while (start < size) {
        qsizetype end = start;
        while (end < size && data[end] != u'\r' && data[end] != u'\n')
            ++end;
        const QStringView line(data + start, end - start);
        if (isKeptLine(line)) {
            if (lines.size() == MaxRulesLines)
                return std::nullopt;
            lines.append(line.toString());
        }
        if (end < size && data[end] == u'\r' && end + 1 < size && data[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

QString sektionName(QStringView header)
{
    const qsizetype bracket = header.indexOf(u']', 1);
    if (bracket >= 0)
        return header.sliced(1, bracket - 1).toString();
    return header.mid(1, qMax<qsizetype>(0, header.size() - 2)).toString();
}

// Position of the header line of the first section named name; -1 when there is none
// or the index does not fit the lines.
qsizetype headerLine(const LineArray &lines, const SektionIndex &index, QStringView name)
{
    const qsizetype entry = index.indexOf(name);
    if (entry < 0)
        return -1;
    bool ok = false;
    const qsizetype line = index.at(entry).LineNR.toLongLong(&ok);
    return ok && line >= 0 && line < lines.size() ? line : -1;
}

// True when line is "key=..." with key at its very start, ignoring case.
bool isKeyLine(QStringView line, QStringView key)
{
    return line.size() > key.size() && line[key.size()] == u'=' && UpperCase::startsWith(line, key);
}

// Cuts value and comment from a line that isKeyLine accepted for a key of keyLength characters.
KeyValueType cutKeyValue(QStringView line, qsizetype keyLength)
{
    KeyValueType answer;
    const qsizetype valueStart = keyLength + 1;
    bool valueEnded = false;
    // The last two characters never start a test.
    for (qsizetype j = valueStart; j + 2 < line.size(); ++j) {
        const QChar c = line[j];
        if (!valueEnded) {
            const QChar next = line[j + 1];
            if (c == u'\t' || (c == u' ' && (next == u' ' || next == u';'))) {
                answer.Value = line.sliced(valueStart, j - valueStart).toString();
                valueEnded = true;
            }
        }
        if (c == u';') {
            answer.Comment = line.sliced(j + 2).toString();
            break;
        }
    }
    if (!valueEnded)
        answer.Value = line.sliced(valueStart).toString();
    return answer;
}

} // namespace

namespace MdlRulesINI {

OptionalLines ReadRulesFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    QStringDecoder decoder(RulesEncoding);
    if (!decoder.isValid())
        return std::nullopt;
    const QString text = decoder.decode(bytes);
    return keptLines(text);
}

bool WriteRulesFile(const QString &path, const OptionalLines &lines)
{
    if (!lines)
        return false;
    QStringEncoder encoder(RulesEncoding);
    if (!encoder.isValid())
        return false;
    QString text;
    for (const QString &line : *lines)
        text.append(line).append(u"\r\n");
    const QByteArray bytes = encoder.encode(text);
    // A character Windows-1252 cannot hold would be written as a control byte.
    if (encoder.hasError())
        return false;

    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        // commit() alone may still replace the file with a truncated one.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void BuildSektionIndex(const LineArray &lines, SektionIndex &index)
{
    index.clear();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (isHeaderLine(lines.at(i)))
            index.append({sektionName(lines.at(i)), QString::number(i)});
    }
}

OptionalLines GetSektion(const LineArray &lines, const SektionIndex &index, QStringView name)
{
    const qsizetype header = headerLine(lines, index, name);
    if (header < 0)
        return std::nullopt;
    qsizetype end = header + 1;
    while (end < lines.size() && !isHeaderLine(lines.at(end)))
        ++end;
    if (end == header + 1)
        return std::nullopt;
    return lines.mid(header + 1, end - header - 1);
}

OptionalLines GetSektion(const OptionalLines &lines, const SektionIndex &index, QStringView name)
{
    if (!lines)
        return std::nullopt;
    return GetSektion(*lines, index, name);
}

KeyValueType GetKeyValue(const OptionalLines &body, QStringView key)
{
    if (!body)
        return {};
    for (const QString &line : *body) {
        if (isKeyLine(line, key))
            return cutKeyValue(line, key.size());
    }
    return {};
}

OptionalLines GetSektionKeys(const OptionalLines &body)
{
    if (!body)
        return std::nullopt;
    LineArray keys;
    for (qsizetype i = 0; i < body->size(); ++i) {
        const qsizetype equals = body->at(i).indexOf(u'=');
        if (equals < 0)
            continue;
        keys.resize(i + 1);
        keys[i] = body->at(i).first(equals);
    }
    return keys;
}

KeyValueType ReadValue(const OptionalLines &lines, const SektionIndex &index, QStringView section,
                       QStringView key)
{
    return GetKeyValue(GetSektion(lines, index, section), key);
}

void WriteValue(OptionalLines &lines, const SektionIndex &index, QStringView section, QStringView key,
                const QString &value)
{
    if (!lines)
        return;
    const qsizetype header = headerLine(*lines, index, section);
    if (header < 0)
        return;
    for (qsizetype i = header + 1; i < lines->size() && !isHeaderLine(lines->at(i)); ++i) {
        if (isKeyLine(lines->at(i), key)) {
            (*lines)[i] = key.toString() + u'=' + value;
            return;
        }
    }
}

} // namespace MdlRulesINI
