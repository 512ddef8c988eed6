#include "MdlRulesINI.h"

#include "LineNumberText.h"
#include "RulesLine.h"
#include "Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace {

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

KeyValueType cutKeyValue(QStringView line, qsizetype keyLength)
{
    const RulesLine::KeyLineParts parts = RulesLine::split(line, keyLength);
    KeyValueType answer;
    answer.Value = line.sliced(parts.valueStart, parts.valueLength).toString();
    if (parts.noteStart >= 0)
        answer.Comment = line.sliced(parts.noteStart).toString();
    return answer;
}

// The line of the first section named section that holds key, or -1; sets sectionEnd to the
// line after the section's last line.
qsizetype keyLineOf(const LineArray &lines, qsizetype header, QStringView key, qsizetype &sectionEnd)
{
    qsizetype i = header + 1;
    for (; i < lines.size() && !RulesLine::isHeader(lines.at(i)); ++i) {
        if (RulesLine::isKeyLine(lines.at(i), key)) {
            sectionEnd = -1;
            return i;
        }
    }
    sectionEnd = i;
    return -1;
}

void replaceValue(QString &line, qsizetype keyLength, const QString &value)
{
    const RulesLine::KeyLineParts parts = RulesLine::split(line, keyLength);
    line.replace(parts.valueStart, parts.valueLength, value);
}

// The line after the last line of the section whose header is at header.
qsizetype sectionEndOf(const LineArray &lines, qsizetype header)
{
    qsizetype end = header + 1;
    while (end < lines.size() && !RulesLine::isHeader(lines.at(end)))
        ++end;
    return end;
}

// Puts added right after kept line after, in order, each with the line end of the line before it.
void insertKeptLines(LineArray &lines, RulesText &text, qsizetype after, const QStringList &added)
{
    for (const QString &line : added) {
        text.insertKeptAfter(after);
        lines.insert(++after, line);
    }
}

// One more than the highest numbered key of the list section at header, or 1; sets lastEntry
// to its last key line (the header when it has none).
int nextListNumber(const LineArray &lines, qsizetype header, qsizetype &lastEntry)
{
    lastEntry = header;
    const qsizetype end = sectionEndOf(lines, header);
    for (qsizetype i = header + 1; i < end; ++i) {
        if (lines.at(i).contains(u'='))
            lastEntry = i;
    }
    return MdlRulesINI::NextListNumber(lines.mid(header + 1, end - header - 1));
}

// The header and kept lines of a copy of the section at header, named newId, its Name set to name.
QStringList copiedSection(const LineArray &lines, qsizetype header, const QString &newId, const QString &name)
{
    QStringList copy = lines.mid(header + 1, sectionEndOf(lines, header) - header - 1);
    const auto nameLine = std::find_if(
        copy.begin(), copy.end(), [](const QString &line) { return RulesLine::isKeyLine(line, u"Name"); });
    if (nameLine != copy.end())
        replaceValue(*nameLine, 4, name);
    else
        copy.prepend(QStringLiteral("Name=") + name);
    copy.prepend(u'[' + newId + u']');
    return copy;
}

// Qt reports every failed open alike; the file tells why.
RulesFileError readError(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return RulesFileError::NotFound;
    if (file.isDir())
        return RulesFileError::IsFolder;
    return file.isReadable() ? RulesFileError::Unreadable : RulesFileError::NoPermission;
}

RulesFileError writeError(const QSaveFile &file, const QString &path)
{
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.exists())
        return RulesFileError::NotFound;
    if (!folder.isWritable())
        return RulesFileError::FolderDenied;
    switch (file.error()) {
    case QFileDevice::PermissionsError:
        return RulesFileError::NoPermission;
    case QFileDevice::ResourceError:
        return RulesFileError::DiskFull;
    default:
        return RulesFileError::WriteFailed;
    }
}

} // namespace

namespace MdlRulesINI {

OptionalLines ReadRulesFile(const QString &path)
{
    RulesDocumentRead read = ReadRulesDocument(path);
    // The lines are views of the text read, which ends here: each gets a copy of its own.
    if (read.Lines) {
        for (QString &line : *read.Lines)
            line = QString(line.constData(), line.size());
    }
    return read.Lines;
}

RulesFileError ReadFileBytes(const QString &path, QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return readError(path);
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError ? RulesFileError::None : RulesFileError::Unreadable;
}

RulesDocumentRead ReadRulesDocument(const QString &path)
{
    RulesDocumentRead answer;
    QByteArray bytes;
    answer.Error = ReadFileBytes(path, bytes);
    if (answer.Error != RulesFileError::None)
        return answer;
    LineArray lines;
    if (!answer.Text.read(bytes, lines, MaxRulesLines)) {
        answer.Text = {};
        answer.Error = RulesFileError::TooManyLines;
        return answer;
    }
    answer.Lines = std::move(lines);
    return answer;
}

bool WriteRulesFile(const QString &path, const OptionalLines &lines)
{
    if (!lines)
        return false;
    QString text;
    for (const QString &line : *lines)
        text.append(line).append(u"\r\n");
    return WriteRulesText(path, text) == RulesFileError::None;
}

RulesFileError WriteRulesText(const QString &path, const QString &text)
{
    QByteArray bytes;
    // A character Windows-1252 cannot hold would be written as a control byte.
    if (!Windows1252::encode(text, bytes))
        return RulesFileError::NotEncodable;

    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return writeError(file, path);
    if (file.write(bytes) != bytes.size()) {
        const RulesFileError error = writeError(file, path);
        // commit() alone may still replace the file with a truncated one.
        file.cancelWriting();
        return error;
    }
    return file.commit() ? RulesFileError::None : writeError(file, path);
}

void BuildSektionIndex(const LineArray &lines, SektionIndex &index)
{
    index.clear();
    index.reserve(std::count_if(lines.cbegin(), lines.cend(),
                                [](const QString &line) { return RulesLine::isHeader(line); }));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (RulesLine::isHeader(lines.at(i)))
            index.append({sektionName(lines.at(i)), LineNumberText::of(i)});
    }
}

OptionalLines GetSektion(const LineArray &lines, const SektionIndex &index, QStringView name)
{
    const qsizetype header = headerLine(lines, index, name);
    if (header < 0)
        return std::nullopt;
    qsizetype end = header + 1;
    while (end < lines.size() && !RulesLine::isHeader(lines.at(end)))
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
        if (RulesLine::isKeyLine(line, key))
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
    qsizetype sectionEnd = -1;
    const qsizetype line = keyLineOf(*lines, header, key, sectionEnd);
    if (line >= 0)
        replaceValue((*lines)[line], key.size(), value);
}

int NextListNumber(const OptionalLines &body)
{
    int highest = 0;
    if (body) {
        for (const QString &line : *body) {
            const qsizetype equals = line.indexOf(u'=');
            bool ok = false;
            const int number = equals < 0 ? 0 : QStringView(line).first(equals).toInt(&ok);
            if (ok)
                highest = qMax(highest, number);
        }
    }
    return highest + 1;
}

bool AddLines(OptionalLines &lines, SektionIndex &index, RulesText &text, QStringView section,
              const QStringList &added, WorkLineEdit *edit)
{
    if (!lines || lines->isEmpty() || text.keptCount() != lines->size())
        return false;
    const qsizetype header = headerLine(*lines, index, section);
    // A line of another document may be a view of that document's text (see RulesText): each
    // gets a copy of its own, which outlives the other document.
    QStringList inserted;
    for (const QString &line : added)
        inserted.append(QString(line.constData(), line.size()));
    if (header < 0)
        inserted.prepend(u'[' + section.toString() + u']');
    if (inserted.isEmpty())
        return true;
    if (edit) {
        edit->LinesBefore = *lines;
        edit->TextBefore = text;
    }
    const qsizetype after = header < 0 ? lines->size() - 1 : sectionEndOf(*lines, header) - 1;
    insertKeptLines(*lines, text, after, inserted);
    BuildSektionIndex(*lines, index);
    if (edit) {
        edit->LinesAfter = *lines;
        edit->TextAfter = text;
    }
    return true;
}

bool SetValue(OptionalLines &lines, SektionIndex &index, RulesText &text, QStringView section,
              QStringView key, const QString &value, WorkLineEdit *edit)
{
    if (!lines)
        return false;
    const qsizetype header = headerLine(*lines, index, section);
    if (header < 0)
        return AddLines(lines, index, text, section, {key.toString() + u'=' + value}, edit);
    qsizetype sectionEnd = -1;
    const qsizetype line = keyLineOf(*lines, header, key, sectionEnd);
    if (line >= 0) {
        const QString before = lines->at(line);
        replaceValue((*lines)[line], key.size(), value);
        if (edit) {
            edit->Line = line;
            edit->Before = before;
            edit->After = lines->at(line);
        }
        return true;
    }
    if (text.keptCount() != lines->size())
        return false;
    const qsizetype last = sectionEnd - 1;
    if (edit)
        edit->TextBefore = text;
    text.insertKeptAfter(last);
    lines->insert(last + 1, key.toString() + u'=' + value);
    BuildSektionIndex(*lines, index);
    if (edit) {
        edit->Added = true;
        edit->Line = last + 1;
        edit->TextAfter = text;
        edit->After = lines->at(last + 1);
    }
    return true;
}

bool AddUnitCopy(OptionalLines &lines, SektionIndex &index, RulesText &text, QStringView listSection,
                 QStringView source, const QString &newId, const QString &name)
{
    if (!lines || text.keptCount() != lines->size() || index.indexOf(newId) >= 0)
        return false;
    const qsizetype listHeader = headerLine(*lines, index, listSection);
    qsizetype sourceHeader = headerLine(*lines, index, source);
    if (listHeader < 0 || sourceHeader < 0)
        return false;
    // Everything is taken from the arguments before the first insertion: they may be views
    // into the index, which the insertions rebuild.
    const QStringList copy = copiedSection(*lines, sourceHeader, newId, name);
    // A file of more lines could be saved but not opened again.
    if (lines->size() + 1 + copy.size() > MaxRulesLines)
        return false;
    qsizetype lastEntry = -1;
    const int number = nextListNumber(*lines, listHeader, lastEntry);
    insertKeptLines(*lines, text, lastEntry, {QString::number(number) + u'=' + newId});
    if (sourceHeader > lastEntry)
        ++sourceHeader;
    insertKeptLines(*lines, text, sectionEndOf(*lines, sourceHeader) - 1, copy);
    BuildSektionIndex(*lines, index);
    return true;
}

} // namespace MdlRulesINI
