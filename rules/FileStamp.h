#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

// What a file was like when it was read or written: its size, time and a hash of its contents,
// to learn before saving over it whether another program has changed it since.
class FileStamp {
public:
    FileStamp() = default;
    // A stamp as recorded elsewhere (see size(), modified() and hash()).
    FileStamp(qint64 size, QDateTime modified, QByteArray hash);
    // The stamp of the file at path now; an empty stamp when it cannot be read.
    static FileStamp of(const QString &path);
    // The stamp of the file at path whose contents were just read as bytes.
    static FileStamp ofContents(const QString &path, QByteArrayView bytes);

    bool isEmpty() const { return m_hash.isEmpty(); }
    qint64 size() const { return m_size; }
    const QDateTime &modified() const { return m_modified; }
    const QByteArray &hash() const { return m_hash; }
    // The file at path now differs from this stamp. A file that is gone has not been changed:
    // saving writes it anew. A time alone, with size and contents as they were, is no change.
    bool changedOnDisk(const QString &path) const;

private:
    qint64 m_size = -1;
    QDateTime m_modified;
    QByteArray m_hash; // empty: no stamp
};
