/*
 * Turns a recovery file's contents into bytes and back, and writes and reads it on disk. encode
 * writes the header fields in a fixed order and puts a hex SHA-256 checksum of everything after
 * the first line right below that line. decode checks the first line, then the checksum, then the
 * fields, using helpers that each cut one line off the front of a view. Last, it compares the
 * stored path with the expected one. write and read wrap this in QSaveFile and QFile and report
 * failures as faults.
 */
#include "RecoveryFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>

namespace {

const QByteArray FirstLine = QByteArrayLiteral("QuorvathRecovery 1");

QByteArray checksum(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray timeText(const QDateTime &time)
{
    // An invalid time is written as an empty value, which takeTime reads back as an invalid
    // QDateTime.
    return time.isValid() ? QByteArray::number(time.toMSecsSinceEpoch()) : QByteArray();
}

// Cuts the line up to the next LF off rest.
std::optional<QByteArrayView> takeLine(QByteArrayView &rest)
{
    const qsizetype end = rest.indexOf('\n');
    // Text after the last LF is not a line, so a header cut short there fails.
    if (end < 0)
        return std::nullopt;
    const QByteArrayView line = rest.first(end);
    rest = rest.sliced(end + 1);
    return line;
}

// Cuts the line "key=value" off rest; its value.
std::optional<QByteArray> takeField(QByteArrayView &rest, QByteArrayView key)
{
    const std::optional<QByteArrayView> line = takeLine(rest);
    // The size test keeps at() in range. "size=" passes with an empty value, while "sizes=1" and
    // "siz" fail.
    if (!line || !line->startsWith(key) || line->size() <= key.size() || line->at(key.size()) != '=')
        return std::nullopt;
    return line->sliced(key.size() + 1).toByteArray();
}

std::optional<qint64> takeNumber(QByteArrayView &rest, QByteArrayView key)
{
    const std::optional<QByteArray> value = takeField(rest, key);
    bool ok = false;
    // A missing field or a value that is not a whole number gives nothing.
    const qint64 number = value ? value->toLongLong(&ok) : 0;
    return ok ? std::optional(number) : std::nullopt;
}

// An empty value is a time that was not known.
std::optional<QDateTime> takeTime(QByteArrayView &rest, QByteArrayView key)
{
    // A copy of rest is probed so that a non-empty value leaves rest untouched and takeNumber
    // reads that same line again.
    QByteArrayView probe = rest;
    if (const std::optional<QByteArray> value = takeField(probe, key); value && value->isEmpty()) {
        rest = probe;
        return QDateTime();
    }
    const std::optional<qint64> ms = takeNumber(rest, key);
    return ms ? std::optional(QDateTime::fromMSecsSinceEpoch(*ms, Qt::UTC)) : std::nullopt;
}

std::optional<RecoveryFile::Contents> contentsOf(QByteArrayView rest)
{
    const std::optional<QByteArray> path = takeField(rest, "path");
    // Each field is read only when the one before it succeeded, so the fields must come in exactly
    // this order. The first missing or malformed field leaves every later one empty and the check
    // below fails.
    const std::optional<qint64> size = path ? takeNumber(rest, "size") : std::nullopt;
    const std::optional<QDateTime> modified = size ? takeTime(rest, "modified") : std::nullopt;
    const std::optional<QByteArray> hash = modified ? takeField(rest, "hash") : std::nullopt;
    const std::optional<QDateTime> edited = hash ? takeTime(rest, "edited") : std::nullopt;
    const std::optional<qint64> length = edited ? takeNumber(rest, "length") : std::nullopt;
    const std::optional<QByteArrayView> blank = length ? takeLine(rest) : std::nullopt;
    // The header ends with an empty line, and exactly length bytes must follow it: length=10 with
    // 11 bytes left is damaged.
    if (!blank || !blank->isEmpty() || rest.size() != *length)
        return std::nullopt;
    return RecoveryFile::Contents{QString::fromUtf8(QByteArray::fromPercentEncoding(*path)),
                                  FileStamp(*size, *modified, QByteArray::fromHex(*hash)), *edited,
                                  rest.toByteArray()};
}

} // namespace

QByteArray RecoveryFile::encode(const Contents &contents)
{
    QByteArray body;
    body.reserve(contents.text.size() + 1024);
    body += "path=" + contents.rulesPath.toUtf8().toPercentEncoding("/");
    body += "\nsize=" + QByteArray::number(contents.original.size());
    body += "\nmodified=" + timeText(contents.original.modified());
    body += "\nhash=" + contents.original.hash().toHex();
    body += "\nedited=" + timeText(contents.lastEdit);
    body += "\nlength=" + QByteArray::number(contents.text.size());
    body += "\n\n";
    body += contents.text;
    return FirstLine + "\nchecksum=" + checksum(body) + '\n' + body;
}

RecoveryFile::Reading RecoveryFile::decode(QByteArrayView bytes, const QString &rulesPath)
{
    QByteArrayView rest = bytes;
    if (takeLine(rest) != QByteArrayView(FirstLine))
        return {Fault::Foreign, std::nullopt};
    const std::optional<QByteArray> sum = takeField(rest, "checksum");
    // The checksum covers every byte after its own line, header and text alike, so any changed
    // byte reads as Damaged before a field is parsed.
    if (!sum || *sum != checksum(rest))
        return {Fault::Damaged, std::nullopt};
    std::optional<Contents> contents = contentsOf(rest);
    if (!contents)
        return {Fault::Damaged, std::nullopt};
    if (contents->rulesPath != rulesPath)
        return {Fault::OtherFile, std::nullopt};
    return {Fault::None, std::move(contents)};
}

bool RecoveryFile::write(const QString &path, const Contents &contents)
{
    const QByteArray bytes = encode(contents);
    QSaveFile file(path);
    // Without the fallback, a folder where no temporary file can be made makes open fail instead
    // of writing over the file in place.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // commit() alone may still replace the file with a truncated one.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

RecoveryFile::Reading RecoveryFile::read(const QString &path, const QString &rulesPath)
{
    QFile file(path);
    if (!file.exists())
        return {Fault::Missing, std::nullopt};
    if (!file.open(QIODevice::ReadOnly))
        return {Fault::Unreadable, std::nullopt};
    const QByteArray bytes = file.readAll();
    // A read error after opening counts as unreadable rather than decoding a partial read.
    if (file.error() != QFileDevice::NoError)
        return {Fault::Unreadable, std::nullopt};
    return decode(bytes, rulesPath);
}
