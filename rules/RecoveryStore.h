#pragma once

#include "MdlRulesINI.h"
#include "RecoveryFile.h"

#include <QString>
#include <QThreadPool>
#include <memory>

class QLockFile;

// The recovery files in one folder, one per rules file, named by a hash of the rules file's
// absolute path. A process claims the recovery file of the rules file it has open with a lock
// beside it; a second process on the same rules file gets no claim and leaves the file alone.
// Writes run on a thread of their own, one after the other, so the caller only hands them over.
class RecoveryStore {
public:
    explicit RecoveryStore(QString folder);
    // Waits for the writes handed over and gives up the claim; the recovery file stays.
    ~RecoveryStore();

    // Claims the recovery file of rulesPath (absolute) in place of the one claimed before; false
    // when another process holds it or the folder cannot be made. An empty path only gives up.
    bool Claim(const QString &rulesPath);
    // The claimed rules file; empty without a claim.
    const QString &ClaimedPath() const { return m_claimed; }
    // The recovery file of rulesPath.
    QString FilePathOf(const QString &rulesPath) const;

    // The claimed rules file's recovery file as it is on disk, after the writes handed over.
    RecoveryFile::Reading Read();
    // Writes contents on the writing thread, when they belong to the claimed rules file, with the
    // text composed there from a document's kept lines and text as read: copies that share the
    // document's data, so the caller's thread only hands them over.
    void Write(RecoveryFile::Contents contents, LineArray lines, RulesText text);
    // Removes the claimed rules file's recovery file, after the writes handed over.
    void Remove();

private:
    void Release();

    QString m_folder;
    QString m_claimed;
    std::unique_ptr<QLockFile> m_lock;
    QThreadPool m_writer;
};
