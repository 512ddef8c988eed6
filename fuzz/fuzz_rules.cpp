// Reads arbitrary bytes as a rules file and runs every lookup, edit and write of the rules
// document on them, aborting when a result breaks what the document promises.
#include "MdlRulesINI.h"

#include <QByteArrayList>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cstdio>
#include <cstdlib>

using namespace MdlRulesINI;

namespace {

// Any broken promise prints its text and aborts, which the fuzzing engine records as a crash with
// this input.
void require(bool holds, const char *what)
{
    if (holds)
        return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

bool isHeader(QStringView line)
{
    return line.startsWith(u'[');
}

// The reader keeps a line only if it has more than two characters and does not start with ';' or a
// space. So "a=1" is kept, but "ab" and ";x=1" are not.
bool isKept(QStringView line)
{
    return line.size() > 2 && line.front() != u';' && line.front() != u' ';
}

// Compares character by character after QChar::toUpper, so strings of different lengths never
// match.
bool equalIgnoringCase(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].toUpper() != b[i].toUpper())
            return false;
    }
    return true;
}

// The lines a reader keeps, cut from the raw bytes at CR LF, CR and LF.
LineArray expectedLines(const QByteArray &bytes)
{
    // A single-byte encoding: decoding line by line equals decoding the whole text.
    QStringDecoder decoder("windows-1252");
    LineArray lines;
    qsizetype start = 0;
    // Using <= reads one more piece after the last break, so a final line without a break is kept;
    // the empty piece after a trailing break fails isKept.
    while (start <= bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        const QString line = decoder.decode(bytes.mid(start, end - start));
        if (isKept(line))
            lines.append(line);
        // A CR directly followed by LF is one break; LF then CR is two breaks, and the empty piece
        // between them is dropped.
        if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

// ReadRulesFile takes a path, so the bytes go to a temporary file first; the flush makes them
// visible before the reader opens the file.
OptionalLines readBytes(const QByteArray &bytes)
{
    QTemporaryFile file;
    require(file.open(), "temporary input file opens");
    require(file.write(bytes) == bytes.size() && file.flush(), "temporary input file written");
    return ReadRulesFile(file.fileName());
}

SektionIndex indexOf(const LineArray &lines)
{
    SektionIndex index;
    BuildSektionIndex(lines, index);
    return index;
}

bool sameIndex(const SektionIndex &a, const SektionIndex &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.at(i).Name != b.at(i).Name || a.at(i).LineNR != b.at(i).LineNR)
            return false;
    }
    return true;
}

// Header lines and index entries must pair up in order: for kept lines [General], a=1, [Foo] the
// entries carry LineNR "0" and "2". Name is checked only as a prefix of the text after the
// bracket.
void checkIndex(const LineArray &lines, const SektionIndex &index)
{
    qsizetype entry = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!isHeader(lines.at(i)))
            continue;
        require(entry < index.size(), "every header line has an index entry");
        require(index.at(entry).LineNR == QString::number(i), "LineNR is the header's line number");
        require(QStringView(lines.at(i)).sliced(1).startsWith(index.at(entry).Name),
                "Name is taken from the header line");
        ++entry;
    }
    require(entry == index.size(), "no index entry without a header line");
}

// Header line of the first entry named name, by a plain walk from entry 0; -1 when none.
qsizetype firstHeaderNamed(const SektionIndex &index, QStringView name)
{
    for (const SektionIndexType &entry : index) {
        if (equalIgnoringCase(entry.Name, name))
            return entry.LineNR.toLongLong();
    }
    return -1;
}

// The body is the kept lines after the header, up to the next line starting with '['. An empty
// body counts as no section, so [A] directly followed by [B] gives nullopt for A.
OptionalLines expectedBody(const LineArray &lines, const SektionIndex &index, QStringView name)
{
    const qsizetype header = firstHeaderNamed(index, name);
    if (header < 0)
        return std::nullopt;
    LineArray body;
    for (qsizetype i = header + 1; i < lines.size() && !isHeader(lines.at(i)); ++i)
        body.append(lines.at(i));
    return body.isEmpty() ? std::nullopt : OptionalLines(body);
}

// Keys line up with body lines by position, with an empty string for a line without '='. They stop
// at the last key line: body a=1, xyz, b=2, zzz gives keys a, empty, b.
void checkKeys(const LineArray &body, const LineArray &keys)
{
    qsizetype lastKeyLine = -1;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const qsizetype equals = body.at(i).indexOf(u'=');
        if (equals >= 0)
            lastKeyLine = i;
        if (i < keys.size())
            require(keys.at(i) == (equals < 0 ? QString() : body.at(i).first(equals)),
                    "a key is the text before the first \"=\"");
    }
    require(keys.size() == lastKeyLine + 1, "the key array ends at the last key line");
}

// Finds the first line that starts with key, in any case, directly followed by '='. The value must
// start right after it and the comment must end that line; running out of lines fails.
void checkKeyValue(const LineArray &body, const QString &key, const KeyValueType &answer)
{
    for (const QString &line : body) {
        if (line.size() > key.size() && line[key.size()] == u'=' &&
            equalIgnoringCase(QStringView(line).first(key.size()), key)) {
            require(QStringView(line).sliced(key.size() + 1).startsWith(answer.Value),
                    "the value follows the \"=\"");
            require(line.endsWith(answer.Comment), "the comment ends the line");
            return;
        }
    }
    require(false, "a listed key is found in its section");
}

// WriteValue replaces the first line of the section that holds key by "key=value", and nothing else.
void checkWriteValue(OptionalLines &document, const SektionIndex &index, const QString &name,
                     const QString &key, const QString &value)
{
    const LineArray before = *document;
    WriteValue(document, index, name, key, value);
    // The line count must stay the same, so the section index taken before the edit still fits the
    // document.
    require(document->size() == before.size(), "WriteValue keeps the number of lines");
    qsizetype changed = 0;
    for (qsizetype i = 0; i < before.size(); ++i)
        changed += document->at(i) != before.at(i) ? 1 : 0;
    // Zero changes also pass, when that line already reads key=value.
    require(changed <= 1, "WriteValue changes at most one line");
    require(ReadValue(document, index, name, key).Value == value, "a written value reads back");
}

void checkSektion(const LineArray &lines, const SektionIndex &index, const QString &name)
{
    const OptionalLines body = GetSektion(lines, index, name);
    // GetSektion must agree with the plain walk, so of two sections with the same name, in any
    // case, the first one wins.
    require(body == expectedBody(lines, index, name), "a section is the first of its name");
    const OptionalLines keys = GetSektionKeys(body);
    require(keys.has_value() == body.has_value(), "keys exist exactly for a body");
    if (!body)
        return;
    checkKeys(*body, *keys);
    for (qsizetype i = 0; i < keys->size(); ++i) {
        if (!body->at(i).contains(u'='))
            continue;
        const QString &key = keys->at(i);
        const KeyValueType answer = GetKeyValue(body, key);
        checkKeyValue(*body, key, answer);
        // Looking the key up over the whole document must give the same value and comment as
        // looking it up in the section's body.
        const KeyValueType read = ReadValue(lines, index, name, key);
        require(read.Value == answer.Value && read.Comment == answer.Comment,
                "ReadValue answers GetKeyValue of GetSektion");
    }
}

// Writes a value into the first few key lines of the section.
void editSektion(OptionalLines &document, const SektionIndex &index, const QString &name)
{
    // The body is read from the document as edited so far; earlier writes left its line count
    // unchanged.
    const OptionalLines body = GetSektion(document, index, name);
    if (!body)
        return;
    // Only the first three body lines are written. Even lines get a value with a non-ASCII letter
    // that windows-1252 can hold, and odd lines get a plain one.
    for (qsizetype i = 0; i < body->size() && i < 3; ++i) {
        const qsizetype equals = body->at(i).indexOf(u'=');
        if (equals >= 0)
            checkWriteValue(document, index, name, body->at(i).first(equals),
                            i % 2 ? u"yes"_qs : u"Geb\u00e4ude 5"_qs);
    }
}

// Writing and reading back keeps every line that the reader keeps, in order.
void checkRoundTrip(const LineArray &lines)
{
    static QTemporaryDir dir;
    require(dir.isValid(), "temporary folder exists");
    const QString path = dir.filePath(u"written.ini"_qs);
    require(WriteRulesFile(path, lines), "every read line can be written");
    LineArray kept;
    // Only lines the reader keeps can come back, so the expected result filters the written lines
    // the same way.
    for (const QString &line : lines) {
        if (isKept(line))
            kept.append(line);
    }
    const OptionalLines reread = ReadRulesFile(path);
    require(reread == OptionalLines(kept), "written lines read back as they were");
    require(sameIndex(indexOf(*reread), indexOf(kept)), "a read-back file indexes the same");
}

// The whole text comes back from the kept lines and the rest, and a key added to the first
// section changes nothing but that one new line.
void checkWholeText(const QByteArray &bytes, const LineArray &expected)
{
    const QString text = QStringDecoder("windows-1252").decode(bytes);
    RulesText whole;
    OptionalLines kept = LineArray();
    require(whole.read(bytes, *kept, MaxRulesLines), "the whole text reads");
    require(kept == OptionalLines(expected), "the whole text keeps the same lines");
    // Composing the unedited kept lines must rebuild the decoded input exactly, including the
    // lines the reader dropped and the original breaks.
    require(whole.compose(*kept) == text, "the whole text composes back to the input");
    SektionIndex index = indexOf(*kept);
    if (index.isEmpty())
        return;
    const QString name = index.at(0).Name;
    const QString key = u"QuorvathFuzzKey"_qs;
    require(SetValue(kept, index, whole, name, key, u"1"_qs), "a key is added to an existing section");
    require(ReadValue(kept, index, name, key).Value == u"1"_qs, "an added key reads back");
    const QString after = whole.compose(*kept);
    require(after.size() > text.size() + key.size(), "the added line is in the text");
    // Strips the common prefix, then a common suffix no longer than what remains of the input; any
    // input left between them was changed. For input abcd, result abZZcd leaves nothing, while
    // abZd leaves one character and fails.
    qsizetype start = 0;
    while (start < text.size() && start < after.size() && text[start] == after[start])
        ++start;
    qsizetype tail = 0;
    while (tail < text.size() - start && text[text.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    require(text.size() - start - tail <= 0, "adding a key keeps every byte of the input");
}

// A unit copied from the last section into the list of the first adds lines and keeps every
// byte of the input, in order.
void checkUnitCopy(const QByteArray &bytes)
{
    const QString text = QStringDecoder("windows-1252").decode(bytes);
    RulesText whole;
    OptionalLines kept = LineArray();
    require(whole.read(bytes, *kept, MaxRulesLines), "the whole text reads");
    SektionIndex index = indexOf(*kept);
    if (index.isEmpty())
        return;
    const QString newId = u"QuorvathFuzzUnit"_qs;
    // The copy must succeed exactly when the index has no section of the new id yet.
    const bool taken = index.indexOf(newId) >= 0;
    require(AddUnitCopy(kept, index, whole, index.at(0).Name, index.at(index.size() - 1).Name, newId,
                        u"Kopie"_qs) != taken,
            "a unit is copied exactly when its id is free");
    const QString after = whole.compose(*kept);
    if (taken) {
        require(after == text, "a refused copy changes nothing");
        return;
    }
    // The index passed to AddUnitCopy must have followed the copy and now equal an index built
    // afresh from the new lines.
    require(sameIndex(index, indexOf(*kept)), "the index follows a copied unit");
    require(index.indexOf(newId) >= 0, "the copy has its section");
    // Greedy subsequence test: each input character is matched in order somewhere in the result,
    // so input ab within aXb matches both.
    qsizetype matched = 0;
    for (const QChar c : after) {
        if (matched < text.size() && text[matched] == c)
            ++matched;
    }
    require(matched == text.size() && after.size() > text.size(),
            "copying a unit keeps every byte of the input");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const OptionalLines lines = readBytes(bytes);
    require(lines.has_value(), "a readable file of fewer than 32768 lines is read");
    checkWholeText(bytes, *lines);
    checkUnitCopy(bytes);
    require(*lines == expectedLines(bytes), "the reader keeps exactly the kept lines");
    const SektionIndex index = indexOf(*lines);
    checkIndex(*lines, index);

    // Two common names and an empty one test lookups that may find nothing. Every indexed name
    // follows, duplicates included.
    QStringList names{u"General"_qs, u"BuildingTypes"_qs, QString()};
    for (const SektionIndexType &entry : index)
        names.append(entry.Name);
    OptionalLines edited = lines;
    for (const QString &name : names) {
        // Checks run on the unedited lines with the original index, while writes go to a separate
        // copy.
        checkSektion(*lines, index, name);
        editSektion(edited, index, name);
    }

    require(sameIndex(indexOf(*edited), index), "WriteValue keeps the section index valid");
    checkRoundTrip(*edited);
    return 0;
}
