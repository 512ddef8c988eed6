/*
 * Keeps two rules documents for the whole test process, the defaults and the working one, each
 * made on first use. Tests fill them from text, which is encoded as Windows-1252 and read as file
 * bytes, or from rules files. Any failure to encode, read or find a file ends the process with
 * qFatal instead of failing one test.
 */
#include "RulesFixture.h"

#include "TestFiles.h"

#include "Windows1252.h"

namespace RulesFixture {

RulesDocument &defaults()
{
    // A function-local static: one document per test process, kept between tests until one of them
    // refills it.
    static RulesDocument document;
    return document;
}

RulesDocument &working()
{
    static RulesDocument document;
    return document;
}

void setText(RulesDocument &document, const QString &text)
{
    QByteArray bytes;
    // Text with a character that Windows-1252 cannot hold fails the encoding and stops the test
    // program.
    if (!Windows1252::encode(text, bytes) || document.ReadBytes(bytes) != RulesFileError::None)
        qFatal("rules document not readable");
}

void setDefaults(const QString &text)
{
    setText(defaults(), text);
}

void setWorking(const QString &text)
{
    setText(working(), text);
}

QString workValue(const char *section, const char *key)
{
    // Section and key are taken as UTF-8.
    return working().Value(QString::fromUtf8(section), QString::fromUtf8(key));
}

void useSampleDefaults()
{
    readInto(defaults(), TestFiles::sample("Defrules.ini"));
}

void readInto(RulesDocument &document, const QString &path)
{
    if (document.Read(path) != RulesFileError::None)
        qFatal("missing rules file %s", qPrintable(path));
}

LineArray readRules(const QString &path)
{
    const OptionalLines lines = MdlRulesINI::ReadRulesFile(path);
    // ReadRulesFile gives no lines for a missing file.
    if (!lines)
        qFatal("missing rules file %s", qPrintable(path));
    return *lines;
}

} // namespace RulesFixture
