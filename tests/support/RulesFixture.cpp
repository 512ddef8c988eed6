#include "RulesFixture.h"

#include "TestFiles.h"

#include "Windows1252.h"

namespace RulesFixture {

void setDocument(OptionalLines &lines, SektionIndex &index, const LineArray &text)
{
    lines = text;
    MdlRulesINI::BuildSektionIndex(*lines, index);
}

void setDefaults(const QString &text)
{
    setDocument(MdlRulesINI::DefLines, MdlRulesINI::DefIndex, text.split(QLatin1Char('\n')));
}

void setWorking(const QString &text)
{
    using namespace MdlRulesINI;
    LineArray lines;
    QByteArray bytes;
    if (!Windows1252::encode(text, bytes) || !WorkText.read(bytes, lines, MaxRulesLines))
        qFatal("working document not readable");
    setDocument(WorkLines, WorkIndex, lines);
}

QString workValue(const char *section, const char *key)
{
    using namespace MdlRulesINI;
    return ReadValue(WorkLines, WorkIndex, QString::fromUtf8(section), QString::fromUtf8(key)).Value;
}

void useSampleDefaults()
{
    setDocument(MdlRulesINI::DefLines, MdlRulesINI::DefIndex, readRules(TestFiles::sample("Defrules.ini")));
}

LineArray readRules(const QString &path)
{
    const OptionalLines lines = MdlRulesINI::ReadRulesFile(path);
    if (!lines)
        qFatal("missing rules file %s", qPrintable(path));
    return *lines;
}

} // namespace RulesFixture
