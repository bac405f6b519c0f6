#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace Korvid {

class VirtualScreen;

/// The folders that the desktop gives one user of the client, and the programs started in them: each with the same
/// environment, on the benchmark's screen, with its output in the home's file "output".
class ClientHome {
public:
    ClientHome(const VirtualScreen& screen, const QString& authenticationUrl);

    /// Starts `program`, a file of the build's "bin" folder, and waits until it runs.
    void Start(QProcess& process, const QString& program, const QStringList& arguments = {}) const;

    /// The client's log, "log.txt".
    QString LogPath() const;

private:
    QTemporaryDir folder_;
    QProcessEnvironment environment_;
};

/// Ends a program as the desktop's session would, with SIGTERM, and waits for it.
void Terminate(QProcess& process);

/// The resident set of the process `pid` now, in MiB, from /proc.
double ResidentMegabytes(qint64 pid);

/// The largest that the resident set of the process `pid` has been so far, in MiB, from /proc.
double PeakResidentMegabytes(qint64 pid);

/// The proportional set of the process `pid` now, in MiB: its resident pages, each shared one divided among the
/// processes that map it.
double ProportionalMegabytes(qint64 pid);

/// The unique set of the process `pid` now, in MiB: the resident pages that no other process maps.
double UniqueMegabytes(qint64 pid);

} // namespace Korvid
