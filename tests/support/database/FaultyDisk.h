#pragma once

#include <QString>

#include <memory>

namespace Korvid {

/// Stands between SQLite and the real disk for every file that is opened while it exists, and fails on request.
/// It must outlive those connections, so declare it before the database. Any thread.
class FaultyDisk {
public:
    FaultyDisk();
    ~FaultyDisk();
    Q_DISABLE_COPY_MOVE(FaultyDisk)

    /// While the disk is full, every write fails.
    void SetFull(bool isFull);
    void SetUnreadable(bool isUnreadable);
    /// While the disk is write-protected, a database file opens read-only, as SQLite opens one it may not write.
    void SetWriteProtected(bool isWriteProtected);

    /// Fills `folder` with the worst that a power cut could leave now: each file as it was when it was last flushed.
    void CopyFlushedFilesTo(const QString& folder) const;

    struct State;

private:
    std::unique_ptr<State> state_;
};

/// To be listed before a fixture's other bases, so that the database that they set up opens its file on the disk, and
/// has closed it before the disk goes.
struct OnAFaultyDisk {
    FaultyDisk disk;
};

} // namespace Korvid
