#include "platform/text_file.h"

#include <QFile>

#include <sys/stat.h>

EInOutError::EInOutError(const char *what)
    : std::runtime_error(what)
{
}

bool NameTaken(const QString &name)
{
    // lstat, not stat: a link is taken whatever it leads to, even nowhere;
    // writing through it would empty or create the file at its other end.
    struct stat status;
    return ::lstat(QFile::encodeName(name).constData(), &status) == 0;
}

TextFile::TextFile(const QString &name)
    : file_(std::fopen(QFile::encodeName(name).constData(), "wb"))
{
    if (!file_)
        throw EInOutError("cannot create the file");
}

TextFile::~TextFile()
{
    if (file_)
        std::fclose(file_);
}

void TextFile::Write(const QByteArray &bytes)
{
    if (std::fwrite(bytes.constData(), 1, bytes.size(), file_) != static_cast<std::size_t>(bytes.size()))
        throw EInOutError("cannot write the file");
}

void TextFile::WriteLineEnd()
{
    Write(QByteArrayLiteral("\r\n"));
}

void TextFile::Close()
{
    std::FILE *file = file_;
    file_ = nullptr;
    // A full disk often shows only when the buffer is flushed.
    const bool flushed = std::fflush(file) == 0;
    const bool closed = std::fclose(file) == 0;
    if (!flushed || !closed)
        throw EInOutError("cannot close the file");
}
