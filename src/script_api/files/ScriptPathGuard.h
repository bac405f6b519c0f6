#pragma once

#include <QStringList>

namespace Korvid {

/// Keeps the paths that scripts pass away from the application's own files. Immutable; any thread.
///
/// A path is judged by where it really leads: ".." and "." are resolved, and so is every symbolic link on the way,
/// also one whose target does not exist yet, since writing through it would create that target.
class ScriptPathGuard {
public:
    /// `forbidden` folders and what lies below them are refused, unless they lie in one of the `allowed` ones. The
    /// forbidden test is a plain prefix, so a sibling whose name merely begins with such a folder's name is refused
    /// too, which errs on the safe side.
    explicit ScriptPathGuard(QStringList forbidden, QStringList allowed = {});

    /// The data folder, the client's cache, the folders of the installation's configuration and the desktop's secret
    /// store, and every path that the client owns outside them: its background units in the user's unit folder, with
    /// their drop-ins and the timer's link, and its single-instance socket. Whatever the folders, the guard also
    /// refuses this process's own entries in /proc.
    static QStringList ApplicationFolders(const QString& dataFolder);

    /// The path as it really leads; throws JsApiInvalidUsageException "path must be a root path" for a relative one
    /// and "access to app internal files is forbidden" for one that leads into a forbidden folder.
    QString Check(const QString& path) const;

    /// Absolute, without "." and "..", and with every link replaced by its target. Reads the disk.
    static QString Resolve(const QString& absolutePath);

private:
    static bool IsWithin(const QString& path, const QString& folder);

    QStringList forbidden_;
    QStringList allowed_;
};

} // namespace Korvid
