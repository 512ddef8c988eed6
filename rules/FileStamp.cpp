#include "FileStamp.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

FileStamp FileStamp::of(const QString &path)
{
    QFile file(path);
    FileStamp stamp;
    if (!file.open(QIODevice::ReadOnly))
        return stamp;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return stamp;
    const QFileInfo info(file);
    stamp.m_size = info.size();
    stamp.m_modified = info.lastModified();
    stamp.m_hash = hash.result();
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
    return of(path).m_hash != m_hash;
}
