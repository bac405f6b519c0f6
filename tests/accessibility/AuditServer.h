#pragma once

#include <QLocalServer>

namespace Korvid {

/// Audits the running program's windows when asked: each connection to the local socket sends one line, the screen's
/// name, and receives the audit of every visible Qt Quick window as text, after which the server closes it. It turns
/// accessibility on, as a screen reader would, so create it before the windows. UI thread.
class AuditServer final : public QObject {
public:
    /// Listens at the path, replacing what a killed program left there. Throws when it cannot.
    explicit AuditServer(const QString& path);

private:
    void Answer(QLocalSocket* connection);

    QLocalServer server_;
};

} // namespace Korvid
