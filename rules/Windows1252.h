#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// Rules files are Windows-1252: one byte per character, 0x80 to 0x9F mapped as Qt's codec
// maps them (the five undefined bytes included), every other byte to the same code point.
// Table-driven, since reading and saving convert every byte of large files.
namespace Windows1252 {

QString decode(const char *data, qsizetype size);
inline QString decode(const QByteArray &bytes)
{
    return decode(bytes.constData(), bytes.size());
}

// Appends text's bytes to out; false, with out incomplete, at a character that has no byte.
bool encode(QStringView text, QByteArray &out);

} // namespace Windows1252
