// A text file written once from start to end, with errors as exceptions,
// and the test of whether a name is taken.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <stdexcept>

// Whether anything exists under the name: a file, a directory, a symbolic
// link, also one that leads nowhere. A name that cannot be looked up (one
// too long, one under a missing directory) counts as free: creating it then
// fails with EInOutError.
bool NameTaken(const QString &name);

// Raised when the file cannot be created, written or closed.
class EInOutError : public std::runtime_error {
public:
    explicit EInOutError(const char *what);
};

class TextFile {
public:
    // Creates the file, or empties it when it exists. Throws EInOutError.
    explicit TextFile(const QString &name);
    // Closes the file if it is still open, ignoring any error: this is the
    // clean-up on a path that is already failing.
    ~TextFile();

    TextFile(const TextFile &) = delete;
    TextFile &operator=(const TextFile &) = delete;

    // Writes the bytes; throws EInOutError.
    void Write(const QByteArray &bytes);
    // Writes CR LF; throws EInOutError.
    void WriteLineEnd();
    // Flushes and closes; throws EInOutError when either fails.
    void Close();

private:
    std::FILE *file_;
};
