/*
 * Tests RulesText, which keeps the full text of a rules file beside its kept lines so that
 * composing gives the input back byte for byte. It also tests the edits built on it: SetValue,
 * AddUnitCopy, and RulesDocument's undo and redo. Fixtures are encoded as Windows-1252, read with
 * the MaxRulesLines limit and indexed, the way a file read would be. Random texts are checked
 * against a plain character-by-character split. Each edit is compared with the expected full text
 * and with a fresh read of it, so its lines and section starts must match. Refused edits must
 * leave the text as it was, and the file functions must name why a read or write failed.
 */
#include "MdlRulesINI.h"
#include "RulesDocument.h"
#include "Windows1252.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace MdlRulesINI;

// The whole text of a rules file: read, composed back, edited in place.
class TestRulesText : public QObject {
    Q_OBJECT

private:
    struct Document {
        // Starts as an empty array rather than nullopt, so read() can fill it through the
        // dereference; the edit functions take the optional itself.
        OptionalLines lines = LineArray();
        SektionIndex index;
        RulesText text;
    };

    static Document read(const QString &text)
    {
        Document document;
        QByteArray bytes;
        // A fixture that cannot be encoded, or that has too many kept lines, ends the whole run
        // through qFatal.
        if (!Windows1252::encode(text, bytes) || !document.text.read(bytes, *document.lines, MaxRulesLines))
            qFatal("fixture too long");
        BuildSektionIndex(*document.lines, document.index);
        return document;
    }

    // The kept lines of text cut at CR LF, lone CR and lone LF, one character at a time.
    static LineArray keptLinesOfPlainSplit(const QString &text)
    {
        LineArray kept;
        QString line;
        auto endLine = [&] {
            // The reading rule: more than two characters, the first neither a semicolon nor a
            // space; a leading tab is kept.
            if (line.size() > 2 && line.front() != u';' && line.front() != u' ')
                kept << line;
            line.clear();
        };
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i) == u'\r' || text.at(i) == u'\n') {
                // CR LF is one line end; LF CR is two, and the empty line between them is dropped.
                if (text.at(i) == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                    ++i;
                endLine();
            } else {
                line += text.at(i);
            }
        }
        // A last line without a line end is still judged.
        if (!line.isEmpty())
            endLine();
        return kept;
    }

private slots:
    void composesTheInputBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("CR LF") << u"[General]\r\nA=1\r\n"_qs;
        QTest::newRow("LF") << u"[General]\nA=1\n"_qs;
        QTest::newRow("CR") << u"[General]\rA=1\r"_qs;
        QTest::newRow("mixed, no final line end") << u"[General]\r\nA=1\nB=2\rC=3"_qs;
        QTest::newRow("empty") << QString();
        // Nothing is kept, yet composing must still restore every line end.
        QTest::newRow("only line ends") << u"\r\n\n\r\r\n"_qs;
        QTest::newRow("comments, blank and indented lines")
            << u";Cost=900\r\n\r\n[A]\r\n  Indented=1\r\n\tTabbed=2\r\nab\r\nx\r\n;\r\n"_qs;
        QTest::newRow("notes after values and a header with a comment")
            << u"[General] ; main\r\nVeteranRatio=5.0  ;10   ; must destroy\r\n"_qs;
        // Duplicate keys and a section name differing only in case stay as separate lines.
        QTest::newRow("bare key, duplicates") << u"[A]\r\nVoiceAttack\r\nK=1\r\nK=2\r\n[a]\r\nK=3\r\n"_qs;
        QTest::newRow("bytes 0x80 to 0xFF")
            << Windows1252::decode(QByteArray("[A]\r\nK=\x80\x81\x8d\x9f\xe4\xff\r\n"));
    }

    void composesTheInputBack()
    {
        QFETCH(QString, text);
        const Document document = read(text);
        QCOMPARE(document.text.compose(*document.lines), text);
    }

    // Random texts of the bytes that matter to cutting, line ends at every place of the words
    // that reading looks at together: the kept lines are those of a plain split, and composing
    // gives the text back. Lone CRs make more lines than the LFs tell of.
    void cutsAsAPlainSplitDoes()
    {
        // CR LF appears twice, so line-end characters come up more often than the rest.
        const QString alphabet = u"ab[];= \t\r\n\r\n\u20ac\u00e4"_qs;
        // A fixed seed, so every run tests the same 600 texts.
        QRandomGenerator random(7);
        for (int round = 0; round < 600; ++round) {
            QString text;
            // 500 texts of up to 59 characters, then 100 of up to 2999.
            const int length = random.bounded(round < 500 ? 60 : 3000);
            for (int i = 0; i < length; ++i)
                text += alphabet.at(random.bounded(alphabet.size()));
            const Document document = read(text);
            QCOMPARE(*document.lines, keptLinesOfPlainSplit(text));
            QCOMPARE(document.text.compose(*document.lines), text);
        }
    }

    // Reading stops at the line past maxKept, and only there.
    void readKeepsAtMostMaxKeptLines()
    {
        // Five lines, [A], K=1, ;note, an empty line and L=2, of which three are kept. With
        // maxKept 3 the read succeeds; with 2 the third kept line makes it fail.
        const QByteArray bytes("[A]\rK=1\r;note\r\rL=2\n");
        QStringList kept;
        RulesText text;
        QVERIFY(text.read(bytes, kept, 3));
        QCOMPARE(kept, (QStringList{u"[A]"_qs, u"K=1"_qs, u"L=2"_qs}));
        // The count includes the dropped lines.
        QCOMPARE(text.lineCount(), 5);
        kept.clear();
        QVERIFY(!text.read(bytes, kept, 2));
    }

    // Taking an edit of the working file back gives the text as it was, byte for byte, also where
    // adding a line gave the file's last line a line end; making it again gives the edited text.
    void workEditIsTakenBackAndMadeAgain_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::newRow("value replaced, note kept") << u"[A]\r\nK=1 ; note\r\n"_qs << "A"
                                                   << "K";
        QTest::newRow("key added inside the file") << u"[A]\nX=1\n[B]\nY=2\n"_qs << "A"
                                                   << "K";
        // Y=2 ends the file without a line end, so adding a key to B must give it one, and undoing
        // must take it away again.
        QTest::newRow("key added after a last line without line end") << u"[A]\rX=1\r[B]\rY=2"_qs << "B"
                                                                      << "K";
        QTest::newRow("key added in a file without any line end") << u"[A]"_qs << "A"
                                                                  << "K";
    }

    void workEditIsTakenBackAndMadeAgain()
    {
        QFETCH(QString, text);
        QFETCH(QString, section);
        QFETCH(QString, key);
        RulesDocument document;
        QCOMPARE(document.ReadBytes(text.toLatin1()), RulesFileError::None);
        // Two steps in all: the first 7, and after CloseStep the change to 8; the repeated 7
        // changes nothing.
        QSignalSpy steps(&document, &RulesDocument::StepOpened);
        QVERIFY(document.SetValue(section, key, u"7"_qs));
        document.CloseStep();
        QVERIFY(document.SetValue(section, key, u"7"_qs)); // already so: no change to take back
        QVERIFY(document.SetValue(section, key, u"8"_qs));
        QCOMPARE(steps.size(), 2);
        QVERIFY(document.IsModified());
        const QString edited = document.Compose();
        QVERIFY(edited.contains(key + QStringLiteral("=8")));

        // Two undos empty the history and restore the input exactly, including any line end added
        // for the new key.
        document.Undo();
        document.Undo();
        QVERIFY(!document.CanUndo());
        QVERIFY(!document.IsModified());
        QCOMPARE(document.Compose(), text);
        // The value reads empty again exactly where the input had no such key.
        QCOMPARE(document.Value(section, key).isEmpty(), !text.contains(key + u'='));
        document.Redo();
        document.Redo();
        QVERIFY(!document.CanRedo());
        QCOMPARE(document.Compose(), edited);
        QCOMPARE(document.Value(section, key), u"8"_qs);
    }

    // An edit changes the value's characters of one line, or adds one line, and nothing else.
    void setValueChangesOnlyItsLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        const QString general = u"[General]\r\nVeteranRatio=5.0  ;10   ; must destroy\r\nB=1\r\n"_qs;
        // Section and key match regardless of case; the spaces and note after the value stay.
        QTest::newRow("note and spaces stay")
            << general << "General"
            << "veteranratio" << u"[General]\r\nVeteranRatio=4.0  ;10   ; must destroy\r\nB=1\r\n"_qs;
        QTest::newRow("value without note")
            << general << "GENERAL"
            << "B" << u"[General]\r\nVeteranRatio=5.0  ;10   ; must destroy\r\nB=4.0\r\n"_qs;
        // With duplicates, only the first K of the first [A] is edited.
        QTest::newRow("first of two keys, first of two sections") << u"[A]\nK=1\nK=2\n[A]\nK=3\n"_qs << "a"
                                                                  << "K" << u"[A]\nK=4.0\nK=2\n[A]\nK=3\n"_qs;
        // The new line goes after K=1, the section's last kept line, and copies its LF; the blank
        // line and comment stay after it.
        QTest::newRow("added after the last kept line, with its line end")
            << u"[A]\nK=1\n\n; note\n[B]\r\nL=1\r\n"_qs << "A"
            << "New" << u"[A]\nK=1\nNew=4.0\n\n; note\n[B]\r\nL=1\r\n"_qs;
        QTest::newRow("added to a section of only its header") << u"[A]\r\n[B]\r\n"_qs << "A"
                                                               << "New" << u"[A]\r\nNew=4.0\r\n[B]\r\n"_qs;
        // K=1 gets a CR like the line before it, and the added last line has no line end, as the
        // old last line did.
        QTest::newRow("added after a last line without line end") << u"[A]\rK=1"_qs << "A"
                                                                  << "New" << u"[A]\rK=1\rNew=4.0"_qs;
        // With no line end in the file to copy, CR LF is used.
        QTest::newRow("added in a file without any line end") << u"[A]"_qs << "A"
                                                              << "New" << u"[A]\r\nNew=4.0"_qs;
        // VoiceAttack does not match Voice; keys match on the whole name only.
        QTest::newRow("bare key stays, key added") << u"[A]\nVoiceAttack\n"_qs << "A"
                                                   << "Voice" << u"[A]\nVoiceAttack\nVoice=4.0\n"_qs;
        // The missing section gets its header after the file's last kept line, before the blank
        // line and the closing comment.
        QTest::newRow("missing section added after the last kept line")
            << u"[A]\r\nK=1\r\n\r\n; Ende"_qs << "Rough"
            << "Foot" << u"[A]\r\nK=1\r\n[Rough]\r\nFoot=4.0\r\n\r\n; Ende"_qs;
    }

    void setValueChangesOnlyItsLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        Document document = read(text);
        QVERIFY(SetValue(document.lines, document.index, document.text, section, key, u"4.0"_qs));
        QCOMPARE(document.text.compose(*document.lines), expected);
        // Lookups see the edit, and the index still fits the lines.
        QCOMPARE(ReadValue(document.lines, document.index, section, key).Value, u"4.0"_qs);
        // A fresh read of the expected text must give the same lines and section starts, so the
        // index followed the edit.
        const Document reread = read(expected);
        QCOMPARE(document.lines, reread.lines);
        QCOMPARE(document.index.size(), reread.index.size());
        for (qsizetype i = 0; i < reread.index.size(); ++i)
            QCOMPARE(document.index.at(i).LineNR, reread.index.at(i).LineNR);
    }

    // A unit copy adds one list line and one section; every other byte stays.
    void addUnitCopyAddsOnlyItsLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The entry number is 4, one above the highest, 3, and the note on 3=APC stays. The copy
        // follows MCV's last kept line with Name replaced, and the dropped ;Cost=1 is not copied.
        QTest::newRow("after the last entry, after the copied section")
            << u"; mod\r\n[VehicleTypes]\r\n1=MCV\r\n3=APC ; note\r\n\r\n[MCV]\r\nName=Bauhof\r\n;Cost=1\r\n"
               "Cost=2000   ; old\r\nVoiceAttack\r\n\r\n[APC]\r\nName=APC\r\n"_qs
            << u"; mod\r\n[VehicleTypes]\r\n1=MCV\r\n3=APC ; "
               u"note\r\n4=MCV2\r\n\r\n[MCV]\r\nName=Bauhof\r\n;Cost=1\r\n"
               "Cost=2000   ; old\r\nVoiceAttack\r\n[MCV2]\r\nName=Neuer Bauhof\r\nCost=2000   ; old\r\n"
               "VoiceAttack\r\n\r\n[APC]\r\nName=APC\r\n"_qs;
        // Key x is not a number, so the entry after 2=MCV is 3. The lowercase name key keeps its
        // spelling, and the last line gets an LF before the new entry.
        QTest::newRow("section before the list, LF, no final line end")
            << u"[MCV]\nname=Alt\n[VehicleTypes]\nx=1\n2=MCV"_qs
            << u"[MCV]\nname=Alt\n[MCV2]\nname=Neuer Bauhof\n[VehicleTypes]\nx=1\n2=MCV\n3=MCV2"_qs;
        // A source without Name gets a Name line first in the copy, and an empty list starts at 1.
        QTest::newRow("source without Name, list without entries")
            << u"[VehicleTypes]\r\n[MCV]\r\nCost=5\r\n"_qs
            << u"[VehicleTypes]\r\n1=MCV2\r\n[MCV]\r\nCost=5\r\n[MCV2]\r\nName=Neuer Bauhof\r\nCost=5\r\n"_qs;
    }

    void addUnitCopyAddsOnlyItsLines()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        Document document = read(text);
        // The list name matches regardless of case.
        QVERIFY(AddUnitCopy(document.lines, document.index, document.text, u"vehicletypes", u"MCV",
                            u"MCV2"_qs, u"Neuer Bauhof"_qs));
        QCOMPARE(document.text.compose(*document.lines), expected);
        const Document reread = read(expected);
        QCOMPARE(document.lines, reread.lines);
        QCOMPARE(document.index.size(), reread.index.size());
        for (qsizetype i = 0; i < reread.index.size(); ++i)
            QCOMPARE(document.index.at(i).LineNR, reread.index.at(i).LineNR);
        // A later edit of the copy lands in the copy.
        QVERIFY(SetValue(document.lines, document.index, document.text, u"MCV2", u"Cost", u"7"_qs));
        QCOMPARE(ReadValue(document.lines, document.index, u"MCV2", u"Cost").Value, u"7"_qs);
        QCOMPARE(ReadValue(document.lines, document.index, u"MCV", u"Cost").Value,
                 ReadValue(reread.lines, reread.index, u"MCV", u"Cost").Value);
    }

    // The names may come from the index itself, which adding rebuilds.
    void addUnitCopyTakesNamesFromTheIndex()
    {
        Document document = read(u"[A]\nKey=1\n[VehicleTypes]\n1=A\n[B]\nName=b\n"_qs);
        // Taken as a copy before adding rebuilds the index; the expected text shows the copy is
        // named A and placed right after section A.
        const QString name = document.index.at(0).Name;
        QVERIFY(AddUnitCopy(document.lines, document.index, document.text, document.index.at(1).Name,
                            document.index.at(0).Name, u"C"_qs, name));
        QCOMPARE(document.text.compose(*document.lines),
                 u"[A]\nKey=1\n[C]\nName=A\nKey=1\n[VehicleTypes]\n1=A\n2=C\n[B]\nName=b\n"_qs);
    }

    void addUnitCopyRefusesWithoutChange_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("newId");
        // apc matches the existing section APC regardless of case, so the id is taken.
        QTest::newRow("id of a section") << "VehicleTypes"
                                         << "MCV"
                                         << "apc";
        QTest::newRow("no such list") << "AircraftTypes"
                                      << "MCV"
                                      << "MCV2";
        QTest::newRow("no such source") << "VehicleTypes"
                                        << "HARV"
                                        << "MCV2";
        QTest::newRow("too many lines") << "VehicleTypes"
                                        << "APC"
                                        << "MCV2";
    }

    void addUnitCopyRefusesWithoutChange()
    {
        QFETCH(QString, list);
        QFETCH(QString, source);
        QFETCH(QString, newId);
        QString text = u"[VehicleTypes]\r\n1=MCV\r\n[MCV]\r\nName=M\r\n[APC]\r\nName=A\r\n"_qs;
        // A section of its own fills the document to two lines below the most it may hold;
        // APC's copy takes three: the list line, its header and its Name.
        text += u"[Fill]\r\n"_qs;
        // The seven lines above are kept lines, so keys 7 up to MaxRulesLines-3 bring the total to
        // MaxRulesLines-2.
        for (qsizetype line = 7; line < MaxRulesLines - 2; ++line)
            text += u"Key%1=1\r\n"_qs.arg(line);
        Document document = read(text);
        QVERIFY(!AddUnitCopy(document.lines, document.index, document.text, list, source, newId, u"X"_qs));
        QCOMPARE(document.text.compose(*document.lines), text);
        // Four sections: VehicleTypes, MCV, APC and Fill.
        QCOMPARE(document.index.size(), 4);
        // One line shorter, the same copy fits.
        if (QTest::currentDataTag() == QLatin1String("too many lines")) {
            // Cutting before the last Key drops exactly one kept line.
            Document small = read(text.first(text.lastIndexOf(u"Key")));
            QCOMPARE(small.lines->size(), MaxRulesLines - 3);
            QVERIFY(AddUnitCopy(small.lines, small.index, small.text, list, source, newId, u"X"_qs));
        }
    }

    void readAndWriteNameTheReason()
    {
        QTemporaryDir dir;
        QCOMPARE(ReadRulesDocument(dir.filePath(u"missing.ini"_qs)).Error, RulesFileError::NotFound);
        // The write reports NotFound when the folder is missing.
        QCOMPARE(WriteRulesText(dir.filePath(u"no/folder.ini"_qs), u"[A]"_qs), RulesFileError::NotFound);
        const QString path = dir.filePath(u"euro.ini"_qs);
        // A character with no Windows-1252 byte is refused before any file is created.
        QCOMPARE(WriteRulesText(path, u"[A]\r\nK=\u20ac\u4e00\r\n"_qs), RulesFileError::NotEncodable);
        QVERIFY(!QFile::exists(path));
        // The euro sign alone can be encoded and reads back as the same character.
        QCOMPARE(WriteRulesText(path, u"[A]\r\nK=\u20ac\r\n"_qs), RulesFileError::None);
        const RulesDocumentRead read = ReadRulesDocument(path);
        QCOMPARE(read.Error, RulesFileError::None);
        QCOMPARE(read.Lines, OptionalLines(LineArray{u"[A]"_qs, u"K=\u20ac"_qs}));
    }
};

QTEST_APPLESS_MAIN(TestRulesText)
#include "tst_rulestext.moc"
