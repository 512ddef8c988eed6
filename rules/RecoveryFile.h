#pragma once

#include "FileStamp.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <optional>

// The recovery file of one rules file: what rebuilds the working file of a session that ended
// without saving, and what tells whether the rules file changed since. Text lines, then the bytes
// that a save would have written:
//
//   QuorvathRecovery 1
//   checksum=<SHA-256 of every byte after this line, hex>
//   path=<the rules file's absolute path, UTF-8, percent-encoded>
//   size=<its size in bytes when read or last saved>
//   modified=<its time then, ms since the epoch; empty when unknown>
//   hash=<its fast hash then, hex>
//   edited=<the last edit, ms since the epoch>
//   length=<the byte count of the text>
//   <an empty line, then the text>
class RecoveryFile {
public:
    struct Contents {
        QString rulesPath;
        FileStamp original; // the rules file as the session read or last saved it
        QDateTime lastEdit;
        QByteArray text; // what saving the session's document would have written
    };

    enum class Fault {
        None,
        Missing,    // there is no recovery file
        Unreadable, // it cannot be read
        Foreign,    // it is not a recovery file, or of a version this program does not know
        Damaged,    // its checksum or layout is wrong
        OtherFile,  // it belongs to another rules file
    };

    struct Reading {
        Fault fault = Fault::None;
        std::optional<Contents> contents; // set when fault is None
    };

    static QByteArray encode(const Contents &contents);
    // rulesPath: the rules file the recovery file must belong to.
    static Reading decode(QByteArrayView bytes, const QString &rulesPath);

    // Replaces the file at path whole or not at all; false when that failed.
    static bool write(const QString &path, const Contents &contents);
    static Reading read(const QString &path, const QString &rulesPath);
};
