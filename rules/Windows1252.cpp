#include "Windows1252.h"

#include <QStringDecoder>

#include <array>
#include <cstring>

namespace {

constexpr char16_t FirstSpecial = 0x80;
constexpr char16_t LastSpecial = 0x9F;
using SpecialTable = std::array<char16_t, LastSpecial - FirstSpecial + 1>;

// Bytes 0x80 to 0x9F as Qt's own Windows-1252 codec decodes them.
const SpecialTable &specials()
{
    static const SpecialTable table = [] {
        SpecialTable decoded{};
        QByteArray bytes;
        for (int b = FirstSpecial; b <= LastSpecial; ++b)
            bytes.append(char(b));
        const QString text = QStringDecoder("windows-1252").decode(bytes);
        for (qsizetype i = 0; i < qsizetype(decoded.size()); ++i)
            decoded[i] = text.size() == qsizetype(decoded.size()) ? text.at(i).unicode() : char16_t(0xFFFD);
        return decoded;
    }();
    return table;
}

bool isSpecialByte(char16_t c)
{
    return c >= FirstSpecial && c <= LastSpecial;
}

// Rules files are nearly all ASCII: eight bytes at a time tell whether any byte is 0x80 or more,
// and only such a word is looked at byte by byte. Calls patch(i) for every byte 0x80 to 0x9F.
template <class Patch> void forEachSpecialByte(const char *data, qsizetype size, Patch patch)
{
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, data + i, sizeof word);
        if (!(word & 0x8080808080808080ULL))
            continue;
        for (qsizetype j = i; j < i + 8; ++j) {
            if (isSpecialByte(uchar(data[j])))
                patch(j);
        }
    }
    for (; i < size; ++i) {
        if (isSpecialByte(uchar(data[i])))
            patch(i);
    }
}

} // namespace

namespace Windows1252 {

QString decode(const char *data, qsizetype size)
{
    QString text = QString::fromLatin1(data, size);
    char16_t *out = nullptr;
    forEachSpecialByte(data, size, [&](qsizetype i) {
        if (!out)
            out = reinterpret_cast<char16_t *>(text.data());
        out[i] = specials()[uchar(data[i]) - FirstSpecial];
    });
    return text;
}

bool encode(QStringView text, QByteArray &out)
{
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char *bytes = out.data() + start;
    const SpecialTable &table = specials();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c <= 0xFF && !isSpecialByte(c)) {
            bytes[i] = char(c);
            continue;
        }
        const auto found = std::find(table.begin(), table.end(), c);
        if (found == table.end() || c == 0xFFFD)
            return false;
        bytes[i] = char(FirstSpecial + (found - table.begin()));
    }
    return true;
}

} // namespace Windows1252
