/*
 * Command-line front end: checks --lines, --out and --seed, builds the file with
 * RulesFileGenerator and writes it through MdlRulesINI, exiting with 1 and a message on any
 * failure.
 */
#include "MdlRulesINI.h"
#include "RulesFileGenerator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace {

// Prints the message with the program prefix and returns the exit code, so callers can write
// return fail(...).
int fail(const QString &message)
{
    QTextStream(stderr) << "quorvath-rulesgen: " << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("quorvath-rulesgen");

    QCommandLineParser parser;
    parser.setApplicationDescription("Writes a synthetic rules file (Windows-1252, CR LF).");
    parser.addHelpOption();
    const QCommandLineOption linesOption("lines", "Number of kept lines (1 to 32767).", "N");
    const QCommandLineOption outOption("out", "The file to write.", "FILE");
    const QCommandLineOption seedOption("seed", "Seed of the generator (default 1).", "S", "1");
    const QCommandLineOption defaultsOption("defaults", "Write the default-rules variant of the seed.");
    parser.addOptions({linesOption, outOption, seedOption, defaultsOption});
    parser.process(app);

    bool linesOk = false;
    // A missing --lines gives an empty value, which toInt rejects, so the option is in effect
    // required.
    const int lines = parser.value(linesOption).toInt(&linesOk);
    if (!linesOk || lines < 1 || lines > MaxRulesLines)
        return fail(QStringLiteral("--lines needs a number from 1 to %1").arg(MaxRulesLines));
    if (parser.value(outOption).isEmpty())
        return fail("--out needs a file name");
    bool seedOk = false;
    // toUInt fails on negative or too-large input; without --seed the default 1 is used.
    const quint32 seed = parser.value(seedOption).toUInt(&seedOk);
    if (!seedOk)
        return fail("--seed needs a whole number from 0 to 4294967295");

    const auto variant = parser.isSet(defaultsOption) ? RulesFileGenerator::Variant::Defaults
                                                      : RulesFileGenerator::Variant::Work;
    // The same seed and line count with and without --defaults give the two variants of one file.
    const QStringList text = RulesFileGenerator(seed).generate(lines, variant);
    if (!MdlRulesINI::WriteRulesFile(parser.value(outOption), text))
        return fail("cannot write " + parser.value(outOption));
    return 0;
}
