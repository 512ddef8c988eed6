#pragma once

#include <QString>

// Makes a file immutable (chattr +i) for as long as it lives, so that even root cannot
// replace it; ok() is false where the file system or the tool does not allow it.
class ImmutableFile {
public:
    explicit ImmutableFile(QString path);
    ~ImmutableFile();
    ImmutableFile(const ImmutableFile &) = delete;
    ImmutableFile &operator=(const ImmutableFile &) = delete;

    bool ok() const { return m_ok; }

private:
    QString m_path;
    bool m_ok = false;
};
