#pragma once

#include <QString>

#include <memory>

namespace Korvid {

/// Watches, while it lives, which files and folders of this process reach the disk through fsync or fdatasync: what a
/// power cut would leave of them. It follows a file through renames. One at a time; any thread.
class FlushedFiles {
public:
    FlushedFiles();
    ~FlushedFiles();
    Q_DISABLE_COPY_MOVE(FlushedFiles)

    /// Whether the file or folder now at `path` was flushed since this began to watch.
    bool WasFlushed(const QString& path) const;

    struct State;

private:
    std::unique_ptr<State> state_;
};

} // namespace Korvid
