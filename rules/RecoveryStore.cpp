#include "RecoveryStore.h"

#include "Windows1252.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>

RecoveryStore::RecoveryStore(QString folder) : m_folder(std::move(folder))
{
    // One thread: the writes land in the order they were handed over.
    m_writer.setMaxThreadCount(1);
}

RecoveryStore::~RecoveryStore()
{
    Release();
}

QString RecoveryStore::FilePathOf(const QString &rulesPath) const
{
    const QByteArray name = QCryptographicHash::hash(rulesPath.toUtf8(), QCryptographicHash::Sha1).toHex();
    return m_folder + u'/' + QString::fromLatin1(name) + QStringLiteral(".recovery");
}

bool RecoveryStore::Claim(const QString &rulesPath)
{
    if (rulesPath == m_claimed && m_lock)
        return true;
    Release();
    if (rulesPath.isEmpty() || !QDir().mkpath(m_folder))
        return false;
    auto lock = std::make_unique<QLockFile>(FilePathOf(rulesPath) + QStringLiteral(".lock"));
    // A lock is stale only when its process is gone, however long a session lasts.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
    m_lock = std::move(lock);
    m_claimed = rulesPath;
    return true;
}

void RecoveryStore::Release()
{
    m_writer.waitForDone();
    m_lock.reset();
    m_claimed.clear();
}

RecoveryFile::Reading RecoveryStore::Read()
{
    m_writer.waitForDone();
    if (m_claimed.isEmpty())
        return {RecoveryFile::Fault::Missing, std::nullopt};
    return RecoveryFile::read(FilePathOf(m_claimed), m_claimed);
}

void RecoveryStore::Write(RecoveryFile::Contents contents, LineArray lines, RulesText text)
{
    if (m_claimed.isEmpty() || contents.rulesPath != m_claimed)
        return;
    m_writer.start([path = FilePathOf(m_claimed), contents = std::move(contents), lines = std::move(lines),
                    text = std::move(text)]() mutable {
        // A text that saving could not write either keeps the last recovery file.
        if (Windows1252::encode(text.compose(lines), contents.text))
            RecoveryFile::write(path, contents);
    });
}

void RecoveryStore::Remove()
{
    m_writer.waitForDone();
    if (!m_claimed.isEmpty())
        QFile::remove(FilePathOf(m_claimed));
}
