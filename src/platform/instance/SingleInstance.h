#pragma once

#include "framework/events/Event.h"

#include <QLocalServer>
#include <QLockFile>

#include <chrono>

namespace Korvid {

/// Keeps to one process per data folder. The first one holds a lock in the folder and listens on a socket that only
/// its user may use; a later start hands its link to it and ends. UI thread.
class SingleInstance final : public QObject {
public:
    explicit SingleInstance(const QString& dataFolder);
    ~SingleInstance() override;

    /// Whether this is the process that serves the folder: it holds the lock, even where no later start can reach it.
    bool IsPrimary() const { return isPrimary_; }

    /// From a later process: gives the first one the link, empty for none. False when it did not answer in time.
    bool HandOver(const QString& link, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

    /// In the first process: another start has handed over its link, which is empty when it had none.
    Event<QString> Activated;

private:
    void Receive(QLocalSocket* socket);

    const QString socketPath_;
    QLockFile lock_;
    QLocalServer server_;
    bool isPrimary_ = false;
};

} // namespace Korvid
