/*
 * Sets the immutable attribute with chattr on construction and clears it on destruction. ok
 * records whether setting it succeeded, and the destructor only clears it in that case.
 */
#include "ImmutableFile.h"

#include <QProcess>
#include <utility>

ImmutableFile::ImmutableFile(QString path) : m_path(std::move(path))
{
    m_ok = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), m_path}) == 0;
}

ImmutableFile::~ImmutableFile()
{
    // Skipped when +i failed, so a file this object never locked is left alone.
    if (m_ok)
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
}
