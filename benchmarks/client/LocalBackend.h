#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace Korvid {

/// The local authentication service and hub server, as its own process on a free port. Its records are computed
/// from their index as they are sent, so that any number of them is ready at once.
class LocalBackend {
public:
    explicit LocalBackend(int records);
    ~LocalBackend();
    LocalBackend(const LocalBackend&) = delete;
    LocalBackend& operator=(const LocalBackend&) = delete;

    /// Such as "http://127.0.0.1:40123".
    const QString& Url() const { return url_; }

    /// Until the end: the client is offline from then on.
    void Stop();

private:
    QTemporaryDir folder_;
    QProcess server_;
    QString url_;
};

} // namespace Korvid
