#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The file as it was read: every line in file order with its own line end, the lines that
// a rules document does not keep included. The kept lines themselves live in the document's
// line array; composing takes them from there, so that every edit of the array is saved and
// every other byte comes back as it was read.
//
// The file is decoded once; a kept line as read is a view of that text (QString::fromRawData),
// so reading allocates nothing per line. Such a line is valid while a copy of the RulesText that
// read it lives: keep the two together. Editing a line detaches it into a string of its own.
class RulesText {
public:
    enum class LineEnd : quint8 { None, Lf, Cr, CrLf };

    // Cuts a file's bytes (Windows-1252) at CR LF, lone CR and lone LF; appends each kept line
    // to kept. False, with kept and this text left incomplete, once kept would exceed maxKept lines
    // or for a file of 2 GiB or more.
    bool read(const QByteArray &bytes, QStringList &kept, qsizetype maxKept);

    // The file's text with kept line k taken from kept: raw lines [from, to).
    QString compose(const QStringList &kept, qsizetype from, qsizetype to) const;
    QString compose(const QStringList &kept) const { return compose(kept, 0, lineCount()); }

    qsizetype lineCount() const { return m_lines.size(); }
    qsizetype keptCount() const { return m_rawOfKept.size(); }
    // The raw line that holds kept line k.
    qsizetype rawLineOfKept(qsizetype k) const { return m_rawOfKept.at(k); }

    // Makes room for a new kept line right after kept line k (it becomes kept line k + 1) with
    // the line end of kept line k; the caller inserts its text into the line array. When kept
    // line k ends the file without a line end, it gets the file's first line end instead.
    void insertKeptAfter(qsizetype k);

    // The file's first line end as text (CR LF for a file without one): what lines added to it
    // and files written from it end with.
    QStringView lineBreak() const;

private:
    // 16 bytes a line: a file of more than 2 GiB is not read.
    struct Line {
        qint32 start = 0; // a line that is not kept: its bytes in the file
        qint32 length = 0;
        qint32 kept = -1; // the kept line it holds; -1 for a line that is not kept
        LineEnd end = LineEnd::None;
    };

    LineEnd firstLineEnd() const;

    QString m_text; // the whole file, decoded
    QList<Line> m_lines;
    QList<qint32> m_rawOfKept;
};
