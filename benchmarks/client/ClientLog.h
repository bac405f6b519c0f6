#pragma once

#include <QFile>

#include <chrono>

namespace Korvid {

/// The client's log as it grows. Each wait reads on from where the one before stopped, so a line is seen once.
class ClientLog {
public:
    explicit ClientLog(QString path) : path_(std::move(path)) {}

    /// Reads on to the next line that holds `text`; throws a TimeoutException if none comes within `patience`.
    void WaitFor(QByteArrayView text, std::chrono::milliseconds patience = std::chrono::minutes(1));

    /// Reads what has come so far; whether a line of it holds `text`. Reading stops after that line.
    bool Reached(QByteArrayView text);

    /// Skips what is there now.
    void SkipAll();

private:
    /// Adds what has been written since the last call to `unread_`.
    void ReadOn();

    QString path_;
    qint64 position_ = 0;
    /// Read from the file, not yet looked at.
    QByteArray unread_;
};

} // namespace Korvid
