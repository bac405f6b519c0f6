#pragma once

#include <QStringList>

#include <vector>

namespace Korvid {

/// A path that the guard let through. The operation acts on the path as the script gave it, so that a link is deleted,
/// listed and named as itself; the guard has judged both where it leads and where its last entry lives.
class CheckedPath {
public:
    /// Absolute, as given.
    const QString& Given() const { return given_; }
    /// Where it really leads, every link resolved.
    const QString& Resolved() const { return resolved_; }
    /// The folder and the name of the given path.
    QString Folder() const;
    QString Name() const;

private:
    friend class ScriptPathGuard;
    CheckedPath(QString given, QString resolved) : given_(std::move(given)), resolved_(std::move(resolved)) {}

    QString given_;
    QString resolved_;
};

/// Keeps the paths that scripts pass away from the application's own files. Immutable; any thread.
///
/// A path is judged by where it really leads: ".." and "." are resolved, and so is every symbolic link on the way,
/// also one whose target does not exist yet, since writing through it would create that target. It is judged by where
/// its last entry lives too, since deleting a link removes that entry and not its target.
class ScriptPathGuard {
public:
    /// `forbidden` folders and files and what lies below them are refused, unless they lie in one of the `allowed`
    /// folders. Both are matched by whole names, so "~/bin" refuses "~/bin/ls" and not "~/binaries"; a forbidden entry
    /// whose last name ends in "*" refuses every name in its folder that begins with what comes before the "*".
    explicit ScriptPathGuard(QStringList forbidden, QStringList allowed = {});

    /// The data folder, the client's cache, the folders of the installation's configuration and the desktop's secret
    /// store, the client's single-instance socket, and every file that another program runs or loads as code
    /// (ExecutedUserFiles), the units of the background synchronization among them. Whatever the folders, the guard
    /// also refuses this process's own entries in /proc.
    static QStringList ApplicationFolders(const QString& dataFolder);

    /// Throws JsApiInvalidUsageException "path must be a root path" for a relative one and "access to app internal
    /// files is forbidden" for one that leads into a forbidden folder or whose entry lies in one.
    CheckedPath Check(const QString& path) const;

    /// Absolute, without "." and "..", and with every link replaced by its target. Reads the disk.
    static QString Resolve(const QString& absolutePath);

private:
    /// A resolved folder or file, or with `IsPattern` a resolved folder followed by the beginning of a name.
    struct Entry {
        QString Path;
        bool IsPattern = false;

        bool Covers(const QString& resolved) const;
    };

    static Entry EntryOf(const QString& path);
    bool IsForbidden(const QString& resolved) const;

    std::vector<Entry> forbidden_;
    std::vector<Entry> allowed_;
};

} // namespace Korvid
