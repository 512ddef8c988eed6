#pragma once

#include "FileStamp.h"
#include "MdlRulesINI.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

// One rules file in memory: its kept lines, its section index and its whole text as read, the
// edits made since and their undo history. Every window, page and command-line mode reads it
// and writes through it; it tells of every change with Changed. The default rules are a second,
// read-only document.
//
// Kept lines as read are views of the file's one decoded text (see RulesText); the document
// keeps the two together, and its history holds copies of both where it needs them.
class RulesDocument : public QObject {
    Q_OBJECT

public:
    explicit RulesDocument(QObject *parent = nullptr);
    ~RulesDocument() override;

    // Reads path in place of what the document holds; its history starts anew. On failure the
    // document stays as it was and the reason is returned.
    RulesFileError Read(const QString &path);
    // The same for bytes that did not come from a file (a new document, a test).
    RulesFileError ReadBytes(const QByteArray &bytes);
    // Takes over what other holds (its file, lines and text), with a history of its own starting
    // anew; other is left empty. For a file read aside and checked before it replaces this one.
    void Adopt(RulesDocument &other);

    // Holds a file (read, or empty before the first read).
    bool IsOpen() const { return m_lines.has_value(); }
    const OptionalLines &Lines() const { return m_lines; }
    const SektionIndex &Index() const { return m_index; }
    const RulesText &Text() const { return m_text; }

    // The file this document was read from or saved to last; empty for a new one.
    QString FileName() const { return m_fileName; }
    void SetFileName(const QString &path);
    // The file on disk as it was when read or saved.
    const FileStamp &Stamp() const { return m_stamp; }

    // The body of the first section named name (ignoring case), nothing when missing or empty.
    OptionalLines Section(QStringView name) const;
    bool HasSection(QStringView name) const { return m_index.indexOf(name) >= 0; }
    KeyValueType KeyValue(QStringView section, QStringView key) const;
    QString Value(QStringView section, QStringView key) const { return KeyValue(section, key).Value; }

    // Sets key of section to value (see MdlRulesINI::SetValue). A change becomes part of the open
    // undo step, or of a new one. False, with nothing changed, when the document holds no line.
    bool SetValue(QStringView section, QStringView key, const QString &value);
    // Adds whole lines to section, or the section with them (see MdlRulesINI::AddLines), as part of
    // the open undo step or of a new one.
    bool AddLines(QStringView section, const QStringList &lines);
    // Runs edits (calls of SetValue and AddLines) as one undo step of their own that takes the whole
    // file back, and tells of them as a change of everything.
    void EditAsOneStep(const std::function<void()> &edits);
    // A new unit copied from source (see MdlRulesINI::AddUnitCopy), one undo step of its own.
    bool AddUnitCopy(QStringView listSection, QStringView source, const QString &newId, const QString &name);

    // Makes bytes (a whole file, as a save writes it) the document's text, as one undo step of its
    // own; the file name and stamp stay. False, with nothing changed, when bytes hold too many lines.
    bool RestoreText(const QByteArray &bytes);

    // The file's text as it was read plus every edit.
    QString Compose() const;
    // Writes Compose() to path the safe way; on success path becomes the document's file and this
    // state the saved one. A document of more than MaxRulesLines kept lines is not written.
    RulesFileError Save(const QString &path);
    // The document's text was written to path: it becomes the document's file, this state the saved one.
    void MarkSaved(const QString &path);

    // Undo history: changes join the open step until CloseStep(); each step is undone whole.
    bool CanUndo() const { return m_done > 0; }
    bool CanRedo() const { return m_done < m_steps.size(); }
    void Undo();
    void Redo();
    void CloseStep() { m_stepOpen = false; }
    // Edits not saved: the history stands elsewhere than at the last read or save.
    bool IsModified() const { return m_done != m_saved; }

signals:
    // The document's lines changed: key of section was set, or (empty section) anything may have
    // changed, as after a read, an undo, a redo or an added unit.
    void Changed(const QString &section, const QString &key);
    // A change began a new undo step (the history's owner decides when the step ends).
    void StepOpened();
    // CanUndo, CanRedo or IsModified may have changed.
    void HistoryChanged();
    // The file name or stamp changed (a read or a save).
    void FileChanged();

private:
    void record(const WorkLineEdit &edit);
    // A change made: recorded and told of, unless edits are gathered into one step.
    void changed(const WorkLineEdit &edit, const QString &section, const QString &key);
    void applyBack(const WorkLineEdit &edit);
    void applyAgain(const WorkLineEdit &edit);
    void takeWhole(const LineArray &lines, const RulesText &text);
    void startAnew(LineArray lines, RulesText text);

    OptionalLines m_lines;
    SektionIndex m_index;
    RulesText m_text;
    QString m_fileName;
    FileStamp m_stamp;

    QList<QList<WorkLineEdit>> m_steps;
    qsizetype m_done = 0;  // steps made; the ones after it were undone
    qsizetype m_saved = 0; // m_done at the last read or save; -1 when that state is gone
    bool m_stepOpen = false;
    bool m_gathering = false; // inside EditAsOneStep
};
