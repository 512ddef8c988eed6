#pragma once

#include "FileStamp.h"
#include "RecoveryStore.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;
class RulesDocument;

// Keeps a recovery file of the open document while it has unsaved edits, written a moment after
// the last edit, and offers it back when the file is opened after a session that ended without
// saving. The rules file itself is only ever read here.
class RecoveryKeeper : public QObject {
    Q_OBJECT

public:
    // The time from an edit to writing the recovery file.
    static constexpr int WriteDelayMs = 2000;

    // folder holds the recovery files; window is the parent of the questions and messages.
    RecoveryKeeper(RulesDocument &document, QWidget *window, const QString &folder);
    // An orderly end has asked about unsaved edits already: their recovery file goes.
    ~RecoveryKeeper() override;

    // The folder in the user's data folder.
    static QString DefaultFolder();

    // The document's file was just opened: when a session's unsaved edits of it were kept,
    // asks whether to restore them; a recovery file that cannot be used is refused and removed.
    void OfferRecovery();
    // The unsaved edits were set aside: their recovery file goes.
    void Discard();
    // Restored edits of a file that changed on disk since: saving must ask for a name.
    bool NeedsNewName() const { return m_needsNewName; }

private:
    void FileChanged();
    bool Claimed();
    void DocumentChanged();
    void HistoryChanged();
    void WriteNow();
    void Refuse(const QString &reason);
    QString Question(const RecoveryFile::Contents &contents, bool changedOnDisk) const;

    RulesDocument &m_document;
    QWidget *m_window;
    RecoveryStore m_store;
    QTimer m_writeTimer;
    QDateTime m_lastEdit;
    FileStamp m_original; // the rules file that the edits apply to, as written into the recovery file
    // The claimed recovery file holds this session's edits; one that it found stays until offered.
    bool m_holdsEdits = false;
    bool m_claimTried = false;
    bool m_needsNewName = false;
};
