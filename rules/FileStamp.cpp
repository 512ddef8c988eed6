/*
 * Records a file's size, modification time and a hash of its contents, and later tells whether the
 * file on disk now differs. of reads the file and passes its bytes to ofContents; changedOnDisk
 * compares the size first, then the time, and reads and hashes the file again only when the time
 * differs.
 */
#include "FileStamp.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <utility>

namespace {

// A fast hash: it tells a changed file from an unchanged one, it guards nothing against intent.
QByteArray contentsHash(QByteArrayView bytes)
{
    // The hash is stored as the raw bytes of a size_t, so it is never empty and isEmpty can tell a
    // real stamp from a default one.
    const size_t hash = qHash(bytes, 0x51ed2701u);
    return QByteArray(reinterpret_cast<const char *>(&hash), sizeof hash);
}

} // namespace

FileStamp::FileStamp(qint64 size, QDateTime modified, QByteArray hash)
    : m_size(size), m_modified(std::move(modified)), m_hash(std::move(hash))
{
}

FileStamp FileStamp::of(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened or read gives the default stamp, whose empty hash makes
    // changedOnDisk report no change.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {};
    return ofContents(path, bytes);
}

FileStamp FileStamp::ofContents(const QString &path, QByteArrayView bytes)
{
    const QFileInfo info(path);
    FileStamp stamp;
    // The size comes from the bytes read, not from the disk, so it matches the hashed contents.
    stamp.m_size = bytes.size();
    stamp.m_modified = info.lastModified();
    stamp.m_hash = contentsHash(bytes);
    return stamp;
}

bool FileStamp::changedOnDisk(const QString &path) const
{
    if (isEmpty() || !QFileInfo::exists(path))
        return false;
    const QFileInfo info(path);
    if (info.size() != m_size)
        return true;
    if (info.lastModified() == m_modified)
        return false;
    // Same size, new time: the file is read again. If it cannot be read, the empty hash differs
    // from the stored one and the file counts as changed.
    return of(path).m_hash != m_hash;
}
