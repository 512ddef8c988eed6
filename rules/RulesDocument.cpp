/*
 * Reads, edits, undoes and saves one rules document, keeping its kept lines, section index and
 * RulesText in step. Read and ReadBytes parse into local copies first, so a failure leaves the
 * document as it was, and startAnew then swaps them in and clears the history. Each change becomes
 * a WorkLineEdit that record either adds to the open step or starts a new step with; Undo and Redo
 * replay a step's edits backward or forward. An edit holds either whole line arrays and texts,
 * restored by takeWhole, or one line index with its old and new text. Comparing m_done with
 * m_saved tells whether there are unsaved edits.
 */
#include "RulesDocument.h"

#include <QFile>
#include <QFileInfo>
#include <utility>

RulesDocument::RulesDocument(QObject *parent) : QObject(parent) {}

RulesDocument::~RulesDocument() = default;

RulesFileError RulesDocument::Read(const QString &path)
{
    QByteArray bytes;
    // Only the bytes are read here; nothing in the document changes until ReadBytes succeeds.
    if (const RulesFileError error = MdlRulesINI::ReadFileBytes(path, bytes); error != RulesFileError::None)
        return error;
    if (const RulesFileError error = ReadBytes(bytes); error != RulesFileError::None)
        return error;
    // Name and stamp are set after ReadBytes because ReadBytes clears them, as it would for bytes
    // that came from no file.
    m_fileName = QFileInfo(path).absoluteFilePath();
    // The stamp is taken from the bytes already read, so it matches the text that was parsed.
    m_stamp = FileStamp::ofContents(path, bytes);
    emit FileChanged();
    return RulesFileError::None;
}

RulesFileError RulesDocument::ReadBytes(const QByteArray &bytes)
{
    LineArray lines;
    RulesText text;
    if (!text.read(bytes, lines, MaxRulesLines))
        return RulesFileError::TooManyLines;
    m_fileName.clear();
    m_stamp = FileStamp();
    startAnew(std::move(lines), std::move(text));
    return RulesFileError::None;
}

void RulesDocument::Adopt(RulesDocument &other)
{
    // std::exchange leaves other with an empty name, stamp and text and with no lines, so other's
    // IsOpen turns false.
    m_fileName = std::exchange(other.m_fileName, QString());
    m_stamp = std::exchange(other.m_stamp, FileStamp());
    RulesText text = std::exchange(other.m_text, RulesText());
    // An unopened other gives an empty array, so this document ends up open but with no lines.
    LineArray lines = std::exchange(other.m_lines, std::nullopt).value_or(LineArray());
    other.m_index.clear();
    other.m_steps.clear();
    startAnew(std::move(lines), std::move(text));
    emit FileChanged();
}

void RulesDocument::startAnew(LineArray lines, RulesText text)
{
    // The history may hold views of the old text: it goes first.
    m_steps.clear();
    // m_saved equals m_done at zero, so the document is not modified right after a read.
    m_done = 0;
    m_saved = 0;
    m_stepOpen = false;
    MdlRulesINI::BuildSektionIndex(lines, m_index);
    m_text = std::move(text);
    m_lines = std::move(lines);
    emit HistoryChanged();
    emit Changed(QString(), QString());
}

void RulesDocument::SetFileName(const QString &path)
{
    m_fileName = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    m_stamp = path.isEmpty() ? FileStamp() : FileStamp::of(path);
    emit FileChanged();
}

OptionalLines RulesDocument::Section(QStringView name) const
{
    return MdlRulesINI::GetSektion(m_lines, m_index, name);
}

KeyValueType RulesDocument::KeyValue(QStringView section, QStringView key) const
{
    return MdlRulesINI::ReadValue(m_lines, m_index, section, key);
}

bool RulesDocument::SetValue(QStringView section, QStringView key, const QString &value)
{
    // Views into the index or lines would not survive the change.
    const QString sectionName = section.toString();
    const QString keyName = key.toString();
    WorkLineEdit edit;
    // While edits are being gathered, no per-line edit is collected, because EditAsOneStep records
    // the whole file instead.
    if (!MdlRulesINI::SetValue(m_lines, m_index, m_text, sectionName, keyName, value,
                               m_gathering ? nullptr : &edit))
        return false;
    // A value set to what it already was still succeeds but is neither recorded nor reported.
    if (edit.Added || edit.LinesAfter || edit.Before != edit.After)
        changed(edit, sectionName, keyName);
    return true;
}

bool RulesDocument::AddLines(QStringView section, const QStringList &lines)
{
    WorkLineEdit edit;
    if (!MdlRulesINI::AddLines(m_lines, m_index, m_text, section, lines, m_gathering ? nullptr : &edit))
        return false;
    // New lines may list a unit or start a section: anything may have changed.
    if (edit.LinesAfter)
        changed(edit, QString(), QString());
    return true;
}

void RulesDocument::changed(const WorkLineEdit &edit, const QString &section, const QString &key)
{
    if (m_gathering)
        return;
    record(edit);
    emit Changed(section, key);
}

void RulesDocument::EditAsOneStep(const std::function<void()> &edits)
{
    WorkLineEdit whole;
    whole.LinesBefore = m_lines.value_or(LineArray());
    whole.TextBefore = m_text;
    m_gathering = true;
    edits();
    m_gathering = false;
    // Only the lines are compared: if the gathered edits changed nothing, no step is made and
    // nothing is reported.
    if (m_lines.value_or(LineArray()) == *whole.LinesBefore)
        return;
    whole.LinesAfter = *m_lines;
    whole.TextAfter = m_text;
    // Closing the step before and after recording keeps this edit in a step of its own: it joins
    // no open step, and later changes cannot join it.
    CloseStep();
    record(whole);
    CloseStep();
    emit Changed(QString(), QString());
}

bool RulesDocument::AddUnitCopy(QStringView listSection, QStringView source, const QString &newId,
                                const QString &name)
{
    WorkLineEdit edit;
    edit.LinesBefore = m_lines.value_or(LineArray());
    edit.TextBefore = m_text;
    if (!MdlRulesINI::AddUnitCopy(m_lines, m_index, m_text, listSection, source, newId, name))
        return false;
    edit.LinesAfter = *m_lines;
    edit.TextAfter = m_text;
    CloseStep();
    record(edit);
    CloseStep();
    emit Changed(QString(), QString());
    return true;
}

bool RulesDocument::RestoreText(const QByteArray &bytes)
{
    LineArray lines;
    RulesText text;
    if (!text.read(bytes, lines, MaxRulesLines))
        return false;
    WorkLineEdit edit;
    edit.LinesBefore = m_lines.value_or(LineArray());
    edit.TextBefore = m_text;
    edit.LinesAfter = lines;
    edit.TextAfter = text;
    takeWhole(lines, text);
    CloseStep();
    record(edit);
    CloseStep();
    emit Changed(QString(), QString());
    return true;
}

void RulesDocument::record(const WorkLineEdit &edit)
{
    // A change after an undo replaces the steps that were undone.
    if (m_done < m_steps.size()) {
        // Example: with three steps of which two were undone (m_done 1), a new change drops steps
        // 2 and 3. If the save was at 3, m_saved becomes -1, and the document counts as modified
        // until the next save.
        m_steps.resize(m_done);
        if (m_saved > m_done)
            m_saved = -1;
        m_stepOpen = false;
    }
    if (m_stepOpen && !m_steps.isEmpty()) {
        m_steps.last().append(edit);
        return;
    }
    m_steps.append({edit});
    m_done = m_steps.size();
    m_stepOpen = true;
    emit StepOpened();
    emit HistoryChanged();
}

void RulesDocument::Undo()
{
    CloseStep();
    if (!CanUndo())
        return;
    // A step's edits are undone last to first, so each line gets back the text it had before the
    // earlier edits in that step.
    const QList<WorkLineEdit> &step = m_steps.at(--m_done);
    for (auto edit = step.crbegin(); edit != step.crend(); ++edit)
        applyBack(*edit);
    emit HistoryChanged();
    emit Changed(QString(), QString());
}

void RulesDocument::Redo()
{
    CloseStep();
    if (!CanRedo())
        return;
    for (const WorkLineEdit &edit : m_steps.at(m_done++))
        applyAgain(edit);
    emit HistoryChanged();
    emit Changed(QString(), QString());
}

void RulesDocument::takeWhole(const LineArray &lines, const RulesText &text)
{
    m_lines = lines;
    m_text = text;
    MdlRulesINI::BuildSektionIndex(lines, m_index);
}

void RulesDocument::applyBack(const WorkLineEdit &edit)
{
    if (edit.LinesBefore) {
        takeWhole(*edit.LinesBefore, edit.TextBefore);
        return;
    }
    // An edit whose line lies outside the current array is skipped.
    if (!m_lines || edit.Line < 0 || edit.Line >= m_lines->size())
        return;
    if (!edit.Added) {
        (*m_lines)[edit.Line] = edit.Before;
        return;
    }
    // Only an added line changes the line count, so only then are the text's raw line table and
    // the index brought back with it.
    m_text = edit.TextBefore;
    m_lines->removeAt(edit.Line);
    MdlRulesINI::BuildSektionIndex(*m_lines, m_index);
}

void RulesDocument::applyAgain(const WorkLineEdit &edit)
{
    if (edit.LinesAfter) {
        takeWhole(*edit.LinesAfter, edit.TextAfter);
        return;
    }
    // Here the index may equal the size, because an added line can be inserted at the end.
    if (!m_lines || edit.Line < 0 || edit.Line > m_lines->size())
        return;
    if (!edit.Added) {
        // A replaced line must already exist.
        if (edit.Line < m_lines->size())
            (*m_lines)[edit.Line] = edit.After;
        return;
    }
    m_text = edit.TextAfter;
    m_lines->insert(edit.Line, edit.After);
    MdlRulesINI::BuildSektionIndex(*m_lines, m_index);
}

QString RulesDocument::Compose() const
{
    return m_lines ? m_text.compose(*m_lines) : QString();
}

RulesFileError RulesDocument::Save(const QString &path)
{
    // A file that could not be opened again is no save.
    if (m_lines && m_lines->size() > MaxRulesLines)
        return RulesFileError::TooManyLines;
    const RulesFileError error = MdlRulesINI::WriteRulesText(path, Compose());
    // Only a successful write marks the state as saved; on failure the file name and history stay
    // as they were.
    if (error == RulesFileError::None)
        MarkSaved(path);
    return error;
}

void RulesDocument::MarkSaved(const QString &path)
{
    CloseStep();
    // The step is closed first, so a later change opens a new step and the saved state stays at a
    // step boundary.
    m_saved = m_done;
    SetFileName(path);
    emit HistoryChanged();
}
