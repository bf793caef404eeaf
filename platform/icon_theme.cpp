#include "platform/icon_theme.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>

#include <cstring>
#include <utility>

// The rules are those of Qt 6's QIconLoader (findIconHelper, QIconTheme,
// QIconCacheGtkReader, lookupFallbackIcon). Wherever this file cannot follow
// them exactly it answers "may have", so the caller asks Qt after all.

namespace {

// A theme folder's icon-theme.cache, written by gtk-update-icon-cache:
// big-endian, a hash table of icon names, each with the list of folders that
// hold the icon. Trusted only where Qt trusts it: the cache is no older than
// the theme folder and every folder it lists.
class IconCache {
public:
    explicit IconCache(const QString &themeDir);

    bool valid() const { return valid_; }
    // Whether some folder holds an icon of this name. A damaged file clears
    // valid() and answers false.
    bool lists(const QByteArray &name);

private:
    quint16 read16(quint32 offset);
    quint32 read32(quint32 offset);
    // The NUL-terminated name at `offset`; clears valid() when it runs past
    // the end.
    QByteArray stringAt(quint32 offset);

    QFile file_;
    const uchar *data_ = nullptr;
    quint64 size_ = 0;
    bool valid_ = false;
};

IconCache::IconCache(const QString &themeDir)
{
    const QFileInfo info(themeDir + QStringLiteral("/icon-theme.cache"));
    if (!info.exists() || info.lastModified() < QFileInfo(themeDir).lastModified())
        return;
    file_.setFileName(info.absoluteFilePath());
    if (!file_.open(QIODevice::ReadOnly))
        return;
    size_ = quint64(file_.size());
    if (size_ < 12)
        return;
    data_ = file_.map(0, qint64(size_));
    if (!data_)
        return;
    valid_ = true;
    if (read16(0) != 1) { // major version
        valid_ = false;
        return;
    }
    const QDateTime written = info.lastModified();
    const quint32 folders = read32(8);
    const quint32 folderCount = read32(folders);
    for (quint32 i = 0; valid_ && i < folderCount; ++i) {
        const QByteArray folder = stringAt(read32(folders + 4 + 4 * i));
        if (valid_ && written < QFileInfo(themeDir + QLatin1Char('/') + QString::fromUtf8(folder)).lastModified())
            valid_ = false;
    }
}

quint16 IconCache::read16(quint32 offset)
{
    if (!valid_ || offset > size_ - 2 || (offset & 1)) {
        valid_ = false;
        return 0;
    }
    return quint16(data_[offset] << 8 | data_[offset + 1]);
}

quint32 IconCache::read32(quint32 offset)
{
    if (!valid_ || offset > size_ - 4 || (offset & 3)) {
        valid_ = false;
        return 0;
    }
    return quint32(data_[offset]) << 24 | quint32(data_[offset + 1]) << 16 | quint32(data_[offset + 2]) << 8
           | quint32(data_[offset + 3]);
}

QByteArray IconCache::stringAt(quint32 offset)
{
    const void *end = valid_ && offset < size_ ? std::memchr(data_ + offset, 0, size_ - offset) : nullptr;
    if (!end) {
        valid_ = false;
        return {};
    }
    return QByteArray(reinterpret_cast<const char *>(data_ + offset), static_cast<const uchar *>(end) - (data_ + offset));
}

// The hash of gtk-update-icon-cache, over signed chars.
quint32 NameHash(const QByteArray &name)
{
    const signed char *p = reinterpret_cast<const signed char *>(name.constData());
    quint32 h = quint32(*p);
    if (h != 0) {
        for (++p; *p != 0; ++p)
            h = (h << 5) - h + quint32(*p);
    }
    return h;
}

bool IconCache::lists(const QByteArray &name)
{
    const quint32 table = read32(4);
    const quint32 buckets = read32(table);
    if (!valid_ || buckets == 0) {
        valid_ = false;
        return false;
    }
    quint32 icon = read32(table + 4 + (NameHash(name) % buckets) * 4);
    // The chain of one bucket; a chain longer than the file can hold loops.
    for (quint64 steps = 0; valid_ && icon > 0 && icon <= size_ - 12; ++steps) {
        if (steps > size_ / 12) {
            valid_ = false;
            return false;
        }
        if (stringAt(read32(icon + 4)) == name) {
            const quint32 images = read32(icon + 8);
            const quint32 imageCount = read32(images);
            if (!valid_ || quint64(images) + 4 + 8 * quint64(imageCount) > size_) {
                valid_ = false;
                return false;
            }
            return imageCount > 0;
        }
        icon = read32(icon);
    }
    return false;
}

struct Theme {
    bool valid = false;        // it has an index.theme
    bool understood = true;    // its index says nothing this file cannot read
    QStringList contentDirs;   // its folder under each search path that has one
    QStringList parents;       // the themes it falls back to
    QByteArray index;          // the text of its index.theme
};

// Calls `take(group, line)` for every key line of an index, as QSettings
// reads the file: trimmed, without comments, under the group it is in.
// Returns false for what QSettings would read differently (escapes in a
// group name).
template <typename Take>
bool ForEachKeyLine(const QByteArray &text, Take take)
{
    QByteArrayView rest(text);
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    QByteArrayView group;
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf('\n');
        const QByteArrayView line = (end < 0 ? rest : rest.first(end)).trimmed();
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            const qsizetype close = line.indexOf(']');
            group = close < 0 ? line.sliced(1) : line.sliced(1, close - 1);
            if (group.contains('%'))
                return false;
            continue;
        }
        take(group, line);
    }
    return true;
}

// The themes an index inherits, as Qt gets them through QSettings.
void ReadParents(Theme &theme)
{
    const bool read = ForEachKeyLine(theme.index, [&](QByteArrayView group, QByteArrayView line) {
        const qsizetype equals = line.indexOf('=');
        if (group != "Icon Theme" || equals < 0 || line.first(equals).trimmed() != "Inherits")
            return;
        const QByteArrayView value = line.sliced(equals + 1);
        if (value.contains('"') || value.contains('\\')) {
            theme.understood = false; // quoting or escapes: QSettings' own syntax
            return;
        }
        theme.parents.clear(); // a later key replaces an earlier one
        for (const QByteArray &parent : value.toByteArray().split(',')) {
            const QString name = QString::fromUtf8(parent.trimmed());
            if (!name.isEmpty())
                theme.parents.append(name);
        }
    });
    if (!read)
        theme.understood = false;
}

// The folders an index describes: Qt takes every group with a size, which
// in a well-formed index is every group but the theme's own.
QStringList IndexFolders(const QByteArray &index)
{
    QStringList folders;
    QByteArrayView last;
    ForEachKeyLine(index, [&](QByteArrayView group, QByteArrayView) {
        if (group != "Icon Theme" && group != last && !group.isEmpty())
            folders.append(QString::fromUtf8(group));
        last = group;
    });
    folders.removeDuplicates();
    return folders;
}

Theme ReadTheme(const QString &name)
{
    Theme theme;
    QString index;
    for (const QString &path : QIcon::themeSearchPaths()) {
        const QString dir = QDir(path).path() + QLatin1Char('/') + name;
        if (QFileInfo(dir).isDir())
            theme.contentDirs.append(dir);
        if (index.isEmpty() && QFileInfo::exists(dir + QStringLiteral("/index.theme")))
            index = dir + QStringLiteral("/index.theme");
    }
    if (index.isEmpty())
        return theme;
    theme.valid = true;
    QFile file(index);
    if (!file.open(QIODevice::ReadOnly)) {
        theme.understood = false;
        return theme;
    }
    theme.index = file.readAll();
    ReadParents(theme);
    if (theme.parents.isEmpty() && !QIcon::fallbackThemeName().isEmpty())
        theme.parents.append(QIcon::fallbackThemeName());
    if (!theme.parents.contains(QStringLiteral("hicolor")))
        theme.parents.append(QStringLiteral("hicolor"));
    return theme;
}

// Whether one theme folder may hold a file for one of the names.
bool FolderMayHave(const QString &dir, const Theme &theme, const QList<QByteArray> &names)
{
    IconCache cache(dir);
    if (cache.valid()) {
        bool listed = false;
        for (const QByteArray &name : names)
            listed = listed || cache.lists(name);
        if (cache.valid())
            return listed;
    }
    // No cache to trust: look where Qt would look.
    for (const QString &subdir : IndexFolders(theme.index)) {
        const QString folder = dir + QLatin1Char('/') + subdir + QLatin1Char('/');
        if (!QFileInfo(folder).isDir())
            continue;
        for (const QByteArray &name : names) {
            const QString file = folder + QString::fromUtf8(name);
            if (QFileInfo::exists(file + QStringLiteral(".png")) || QFileInfo::exists(file + QStringLiteral(".svg")))
                return true;
        }
    }
    return false;
}

bool ThemeMayHave(const QString &name, const QList<QByteArray> &names, QStringList &visited)
{
    visited.append(name);
    Theme theme = ReadTheme(name);
    if (!theme.valid)
        theme = ReadTheme(QIcon::fallbackThemeName());
    if (!theme.understood)
        return true;
    if (!theme.valid)
        return false; // without an index Qt knows no folders to look in
    for (const QString &dir : std::as_const(theme.contentDirs)) {
        if (FolderMayHave(dir, theme, names))
            return true;
    }
    for (const QString &parent : std::as_const(theme.parents)) {
        if (!visited.contains(parent) && ThemeMayHave(parent, names, visited))
            return true;
    }
    return false;
}

} // namespace

bool IconThemeMayHave(const QStringList &names)
{
    if (QIcon::themeName().isEmpty())
        return false; // Qt looks nowhere then

    // Each name, and each shorter one that the theme look-up falls back to.
    QList<QByteArray> wanted;
    for (const QString &name : names) {
        QByteArray shorter = name.toUtf8();
        while (!shorter.isEmpty()) {
            if (!wanted.contains(shorter))
                wanted.append(shorter);
            const qsizetype dash = shorter.lastIndexOf('-');
            shorter.truncate(dash < 0 ? 0 : dash);
        }
    }
    QStringList visited;
    if (ThemeMayHave(QIcon::themeName(), wanted, visited))
        return true;

    // The unthemed pictures, under the full names only.
    for (const QString &path : QIcon::fallbackSearchPaths()) {
        const QDir dir(path);
        for (const QString &name : names) {
            for (const char *suffix : {".png", ".xpm", ".svg"}) {
                if (dir.exists(name + QLatin1String(suffix)))
                    return true;
            }
        }
    }
    return false;
}
