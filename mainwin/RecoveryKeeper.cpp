/*
 * Manages a recovery file for the open rules document through RecoveryStore, driven by the
 * document's FileChanged, Changed and HistoryChanged signals. Edits restart a single-shot timer,
 * so the file is written WriteDelayMs after the last edit of a burst. The store's path is claimed
 * lazily on first need, and m_holdsEdits decides whether Discard may delete the file.
 * OfferRecovery reads a file left by an earlier session, asks the user, and either restores the
 * text into the document or removes the file.
 */
#include "RecoveryKeeper.h"

#include "MessageBox.h"
#include "RulesDocument.h"

#include <QDir>
#include <QLocale>
#include <QStandardPaths>

namespace {

// Turns a read fault into the sentence Refuse shows; any fault not listed here, Missing included,
// reads as damaged, but OfferRecovery returns on Missing before calling this.
QString faultReason(RecoveryFile::Fault fault)
{
    switch (fault) {
    case RecoveryFile::Fault::Unreadable:
        return RecoveryKeeper::tr("Sie lässt sich nicht lesen.");
    case RecoveryFile::Fault::Foreign:
        return RecoveryKeeper::tr("Sie ist keine Wiederherstellungsdatei dieser Version von Zindelkor.");
    case RecoveryFile::Fault::OtherFile:
        return RecoveryKeeper::tr("Sie gehört zu einer anderen Datei.");
    default:
        return RecoveryKeeper::tr("Sie ist beschädigt.");
    }
}

} // namespace

RecoveryKeeper::RecoveryKeeper(RulesDocument &document, QWidget *window, const QString &folder)
    : m_document(document), m_window(window), m_store(folder)
{
    // Every edit restarts the timer, so edits at 0 s and 1.5 s lead to a single write at 3.5 s.
    m_writeTimer.setSingleShot(true);
    m_writeTimer.setInterval(WriteDelayMs);
    connect(&m_writeTimer, &QTimer::timeout, this, &RecoveryKeeper::WriteNow);
    connect(&m_document, &RulesDocument::FileChanged, this, &RecoveryKeeper::FileChanged);
    connect(&m_document, &RulesDocument::Changed, this, &RecoveryKeeper::DocumentChanged);
    connect(&m_document, &RulesDocument::HistoryChanged, this, &RecoveryKeeper::HistoryChanged);
}

RecoveryKeeper::~RecoveryKeeper()
{
    // Only a recovery file this session wrote or accepted is removed, because Discard checks
    // m_holdsEdits.
    Discard();
}

QString RecoveryKeeper::DefaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/recovery");
}

void RecoveryKeeper::FileChanged()
{
    // Opened anew or saved: the edits of the file claimed so far were set aside or are saved.
    Discard();
    // The claim is kept when the same file is saved again and released when another file is
    // opened; clearing m_claimTried lets the next need claim the new file.
    if (m_document.FileName() != m_store.ClaimedPath()) {
        m_store.Claim(QString());
        m_claimTried = false;
    }
    // The stamp records the disk version that later edits apply to, and it is written into every
    // recovery file.
    m_original = m_document.Stamp();
    m_needsNewName = false;
}

bool RecoveryKeeper::Claimed()
{
    // Claimed on first need, so that a file opened without a question or an edit (the template of
    // "Neu", an open that is no user's command) leaves no trace. A second process on the same file
    // gets no claim: it neither writes nor offers anything.
    if (!m_claimTried) {
        m_claimTried = true;
        m_store.Claim(m_document.FileName());
    }
    // A failed claim, for example while another process holds the file, is not retried until
    // FileChanged resets m_claimTried.
    return !m_store.ClaimedPath().isEmpty();
}

void RecoveryKeeper::DocumentChanged()
{
    if (!m_document.IsModified() || !Claimed())
        return;
    // The time of the edit is kept, not the time of the write, and the question shows it later.
    m_lastEdit = QDateTime::currentDateTimeUtc();
    m_writeTimer.start();
}

void RecoveryKeeper::HistoryChanged()
{
    // Saved, or every edit taken back: nothing is left to recover.
    if (!m_document.IsModified())
        Discard();
}

void RecoveryKeeper::Discard()
{
    m_writeTimer.stop();
    // A file that was found but not yet offered has m_holdsEdits false and is left in place.
    if (m_holdsEdits)
        m_store.Remove();
    m_holdsEdits = false;
}

void RecoveryKeeper::WriteNow()
{
    // A document without lines has nothing to write.
    if (!m_document.IsModified() || !m_document.Lines())
        return;
    m_store.Write({m_store.ClaimedPath(), m_original, m_lastEdit, {}}, *m_document.Lines(),
                  m_document.Text());
    // Without a claimed path, nothing counts as held, so Discard will not call Remove for it.
    m_holdsEdits = !m_store.ClaimedPath().isEmpty();
}

void RecoveryKeeper::OfferRecovery()
{
    if (!Claimed())
        return;
    const RecoveryFile::Reading reading = m_store.Read();
    // No recovery file means there is nothing to ask about and no message.
    if (reading.fault == RecoveryFile::Fault::Missing)
        return;
    if (!reading.contents) {
        Refuse(faultReason(reading.fault));
        return;
    }
    const RecoveryFile::Contents &contents = *reading.contents;
    const bool changedOnDisk = contents.original.changedOnDisk(contents.rulesPath);
    // Button 0 is Restore; any other answer, including closing the box, deletes the file.
    if (MessageBox::ask(m_window, Question(contents, changedOnDisk),
                        {tr("Wiederherstellen"), tr("Verwerfen")}, 0) != 0) {
        m_store.Remove();
        return;
    }
    if (!m_document.RestoreText(contents.text)) {
        // RestoreText refuses text with more than MaxRulesLines value lines, and the file is then
        // removed as unusable.
        Refuse(tr("Sie hat mehr als %1 Zeilen mit Werten.").arg(MaxRulesLines));
        return;
    }
    // The recovery file holds these edits already, with their own time and file.
    m_writeTimer.stop();
    m_holdsEdits = true;
    // Later writes keep the stored edit time and disk stamp, so the recovery file stays tied to
    // the version the edits were made on.
    m_lastEdit = contents.lastEdit;
    m_original = contents.original;
    // When the file changed on disk, saving it over the original would lose those changes, so
    // NeedsNewName asks for Save As.
    m_needsNewName = changedOnDisk;
}

void RecoveryKeeper::Refuse(const QString &reason)
{
    MessageBox::show(m_window, MessageBox::Warning,
                     tr("Die Wiederherstellungsdatei zu %1 kann nicht verwendet werden. %2\n\nSie "
                        "wird gelöscht; die Datei selbst bleibt, wie sie ist.")
                         .arg(QDir::toNativeSeparators(m_document.FileName()), reason));
    // The recovery file is removed in every refused case; the rules file is not touched.
    m_store.Remove();
}

QString RecoveryKeeper::Question(const RecoveryFile::Contents &contents, bool changedOnDisk) const
{
    // The time is converted to local time and always written in German day.month.year,
    // hours:minutes:seconds form, whatever the system locale is.
    const QString when =
        QLocale(QLocale::German)
            .toString(contents.lastEdit.toLocalTime(), QStringLiteral("dd.MM.yyyy, HH:mm:ss"));
    QString text = tr("Zindelkor wurde beendet, ohne die Änderungen an %1 zu speichern "
                      "(zuletzt bearbeitet am %2 Uhr).")
                       .arg(QDir::toNativeSeparators(contents.rulesPath), when);
    if (changedOnDisk)
        text += tr("\n\nDie Datei wurde seitdem außerhalb von Zindelkor geändert. Die "
                   "wiederhergestellten Änderungen lassen sich nur mit \"Speichern unter...\" "
                   "speichern.");
    return text + tr("\n\nDie Änderungen wiederherstellen?");
}
