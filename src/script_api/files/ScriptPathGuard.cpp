#include "script_api/files/ScriptPathGuard.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "platform/desktop/ExecutedUserFiles.h"
#include "platform/files/FileInfo.h"
#include "platform/instance/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Korvid {
namespace {

/// Deeper than any sound chain of links; a loop ends here.
constexpr int MaxLinkDepth = 40;

QString ResolveWithin(const QString& absolutePath, int depth) {
    if (depth > MaxLinkDepth)
        throw JsApiInvalidUsageException(u"path has too many levels of symbolic links"_s);
    QString current = u"/"_s;
    for (const QString& part : absolutePath.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u".")
            continue;
        if (part == u"..") {
            current = QFileInfo(current).path();
            continue;
        }
        const QString next = current == u"/" ? current + part : current + u'/' + part;
        const QFileInfo entry(next);
        if (!entry.isSymLink()) {
            current = next;
            continue;
        }
        QString target = entry.symLinkTarget(); // Absolute, but may itself pass through links or not exist.
        if (target.isEmpty())
            target = next;
        current = ResolveWithin(target, depth + 1);
    }
    return current;
}

/// Whether the path leads into the entry of this process in /proc, whose environment, memory and open files are the
/// application's own. The kernel also serves every thread there under its own id, unlisted, so a thread's id counts
/// as well.
bool IsOwnProcessEntry(const QString& resolved) {
    const QStringList parts = resolved.split(u'/', Qt::SkipEmptyParts);
    if (parts.size() < 2 || parts[0] != u"proc")
        return false;
    const QString& entry = parts[1];
    if (entry == u"self" || entry == u"thread-self")
        return true;
    const bool isNumber = !entry.isEmpty() && std::ranges::all_of(entry, [](QChar c) { return c.isDigit(); });
    return isNumber && QFileInfo::exists(u"/proc/self/task/"_s + entry);
}

} // namespace

ScriptPathGuard::ScriptPathGuard(QStringList forbidden, QStringList allowed) {
    for (const QString& path : forbidden)
        forbidden_.push_back(EntryOf(path));
    for (const QString& path : allowed)
        allowed_.push_back({.Path = EntryOf(path).Path});
}

ScriptPathGuard::Entry ScriptPathGuard::EntryOf(const QString& path) {
    const QString absolute = QDir::cleanPath(QDir(path).absolutePath());
    if (!absolute.endsWith(u'*'))
        return {.Path = Resolve(absolute)};
    // The folder may be reached through a link; the name's beginning is kept as it stands.
    const QFileInfo pattern(absolute);
    return {.Path = JoinPath(Resolve(pattern.path()), pattern.fileName().chopped(1)), .IsPattern = true};
}

bool ScriptPathGuard::Entry::Covers(const QString& resolved) const {
    // A pattern's name holds no "/", so a path that begins with it has a name there that begins with it.
    if (IsPattern)
        return resolved.startsWith(Path);
    return resolved == Path || resolved.startsWith(Path.endsWith(u'/') ? Path : Path + u'/');
}

QStringList ScriptPathGuard::ApplicationFolders(const QString& dataFolder) {
    QStringList folders{dataFolder};
    // The compiled views that the window loads at start, the pictures and the copies of picked files.
    folders.append(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + u"/tambrel"_s);
    folders.append(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    for (const QString& config : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        folders.append(config + u"/tambrel"_s);
    // The Secret Service keeps the signed-in user's tokens there.
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation).mid(0, 1))
        folders.append(data + u"/keyrings"_s);
    // The socket through which a later start hands over its link.
    folders.append(SingleInstance::SocketPath(dataFolder));
    // What other programs run as this user, the service manager that runs the background synchronization among them:
    // a script that wrote there would run outside every guard.
    folders.append(ExecutedUserFiles::Paths());
    return folders;
}

QString CheckedPath::Folder() const {
    return QFileInfo(given_).path();
}

QString CheckedPath::Name() const {
    return QFileInfo(given_).fileName();
}

CheckedPath ScriptPathGuard::Check(const QString& path) const {
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        throw JsApiInvalidUsageException(u"path must be a root path"_s);
    // The system ends a name at its first NUL: the file acted on would be another than the one judged and named.
    if (path.contains(QChar(0)))
        throw JsApiInvalidUsageException(u"path must not contain a NUL character"_s);
    CheckedPath checked(path, Resolve(path));
    // The entry itself: a link in a forbidden folder that leads out of it is still an entry of that folder.
    const QString name = checked.Name();
    const QString entry = name.isEmpty() || name == u"." || name == u".." ? checked.Resolved()
                                                                          : JoinPath(Resolve(checked.Folder()), name);
    if (IsForbidden(checked.Resolved()) || IsForbidden(entry))
        throw JsApiInvalidUsageException(u"access to app internal files is forbidden"_s);
    return checked;
}

bool ScriptPathGuard::IsForbidden(const QString& resolved) const {
    const auto covers = [&](const Entry& entry) { return entry.Covers(resolved); };
    const bool forbidden = std::ranges::any_of(forbidden_, covers);
    const bool allowed = std::ranges::any_of(allowed_, covers);
    return (forbidden && !allowed) || IsOwnProcessEntry(resolved);
}

QString ScriptPathGuard::Resolve(const QString& absolutePath) {
    return ResolveWithin(absolutePath, 0);
}

} // namespace Korvid
