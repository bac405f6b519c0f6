/*
 * Sets up a temporary home for the client, starts programs in it, ends them and reads their memory
 * from /proc. The constructor writes the folders, two settings files and the environment, and
 * Start then gives that environment to each process. The memory functions share one path:
 * ProcSizes parses a whole file, ProcMegabytes adds up the wanted fields, and a process or field
 * that is gone throws instead of counting as 0.
 */
#include "client/ClientHome.h"

#include "client/VirtualScreen.h"
#include "framework/errors/Exception.h"
#include "support/core/TestPaths.h"

#include <map>

namespace Korvid {

ClientHome::ClientHome(const VirtualScreen& screen, const QString& authenticationUrl)
    : environment_(QProcessEnvironment::systemEnvironment()) {
    const QDir home(folder_.path());
    // The folders come first, since opening a QFile for writing creates the file but not the
    // folder around it.
    for (const char* folder : {"config/tambrel", "data", "cache", "runtime"})
        home.mkpath(QString::fromLatin1(folder));
    // The XDG standard wants a runtime folder that only its owner can enter, and mkpath alone
    // leaves the mode to the umask.
    QFile::setPermissions(home.filePath(u"runtime"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile installation(home.filePath(u"config/tambrel/installation.json"_s));
    // What is written here is buffered and reaches the disk when the QFile objects go at the end
    // of the constructor, so before Start can run a program that reads it.
    if (!installation.open(QIODevice::WriteOnly) ||
        installation.write(uR"({"authentication": {"url": "%1"}, "secretStore": "file", "formFactor": "desktop"})"_s
                               .arg(authenticationUrl)
                               .toUtf8()) < 0)
        throw InvalidOperationException(u"The installation file cannot be written."_s);
    // The question about usage statistics, which the first start asks over every screen, counts as answered with
    // "No Thanks".
    home.mkpath(u"data/tambrel/settings"_s);
    QFile consent(home.filePath(u"data/tambrel/settings/Korvid.Components.Telemetry.TelemetryFlag.json"_s));
    if (!consent.open(QIODevice::WriteOnly) || consent.write(R"({"TelemetryState":1})") < 0)
        throw InvalidOperationException(u"The answer about usage statistics cannot be written."_s);

    environment_.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
    environment_.insert(u"XDG_DATA_HOME"_s, home.filePath(u"data"_s));
    environment_.insert(u"XDG_CACHE_HOME"_s, home.filePath(u"cache"_s));
    environment_.insert(u"XDG_RUNTIME_DIR"_s, home.filePath(u"runtime"_s));
    environment_.insert(u"DISPLAY"_s, screen.Display());
    // The renderer is left to Qt, as on a user's desktop; only the platform is set, since ./dev sets offscreen.
    environment_.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    environment_.remove(u"QT_QUICK_BACKEND"_s);
}

void ClientHome::Start(QProcess& process, const QString& program, const QStringList& arguments) const {
    process.setProcessEnvironment(environment_);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Appending keeps the output of programs that ran earlier in this home. Like the environment
    // and the merged channels, it has to be set before the start.
    process.setStandardOutputFile(QDir(folder_.path()).filePath(u"output"_s), QIODevice::Append);
    process.start(BuildPath(u"bin/"_s + program), arguments);
    // This tells only that the process exists, not that its window is up; callers watch the screen
    // or the log for that.
    if (!process.waitForStarted())
        throw InvalidOperationException(program + u" did not start: "_s + process.errorString());
}

QString ClientHome::LogPath() const {
    return QDir(folder_.path()).filePath(u"data/tambrel/logs/log.txt"_s);
}

void Terminate(QProcess& process) {
    // A process that never started or has already ended is left alone, so this may be called
    // repeatedly.
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(30000)) {
        // After 30 seconds SIGKILL follows, which a program cannot catch; the second wait lets
        // QProcess take note of the end.
        process.kill();
        process.waitForFinished();
    }
}

namespace {

/// The sizes in kB that the file `name` of /proc/`pid`/ gives as "Field: N kB", by field.
std::map<QString, double> ProcSizes(qint64 pid, const QString& name) {
    QFile file(u"/proc/%1/%2"_s.arg(pid).arg(name));
    if (!file.open(QIODevice::ReadOnly))
        throw InvalidOperationException(u"The process has ended."_s);
    // MultilineOption lets ^ and $ match at each line. "VmRSS:  51200 kB" is stored as 51200 under
    // "VmRSS", while lines without a size, such as "Threads: 12", are left out.
    static const QRegularExpression size(uR"(^(\w+):\s*(\d+) kB$)"_s, QRegularExpression::MultilineOption);
    std::map<QString, double> sizes;
    for (const auto& match : size.globalMatch(QString::fromLatin1(file.readAll())))
        sizes[match.captured(1)] = match.captured(2).toDouble();
    return sizes;
}

/// The sum of the sizes `fields` that the file `name` of /proc/`pid`/ gives, in MiB.
double ProcMegabytes(qint64 pid, const QString& name, std::initializer_list<QString> fields) {
    // Read once for all fields, so that the parts of a sum belong to the same moment.
    const auto sizes = ProcSizes(pid, name);
    double kilobytes = 0;
    for (const QString& field : fields) {
        const auto found = sizes.find(field);
        // A process that has exited but was not yet waited for still has a status file, though
        // without the memory lines, and ends up here.
        if (found == sizes.end())
            throw InvalidOperationException(u"/proc gives no "_s + field);
        kilobytes += found->second;
    }
    return kilobytes / 1024;
}

double StatusMegabytes(qint64 pid, const QString& field) {
    return ProcMegabytes(pid, u"status"_s, {field});
}

} // namespace

double ResidentMegabytes(qint64 pid) {
    return StatusMegabytes(pid, u"VmRSS"_s);
}

// The kernel's high-water mark doesn't fall when memory is released, so one reading late in the
// run covers the time before it.
double PeakResidentMegabytes(qint64 pid) {
    return StatusMegabytes(pid, u"VmHWM"_s);
}

double ProportionalMegabytes(qint64 pid) {
    return ProcMegabytes(pid, u"smaps_rollup"_s, {u"Pss"_s});
}

// Private pages are listed as clean or dirty, so the unique set is the sum of both: 1536 kB and
// 512 kB give 2 MiB.
double UniqueMegabytes(qint64 pid) {
    return ProcMegabytes(pid, u"smaps_rollup"_s, {u"Private_Clean"_s, u"Private_Dirty"_s});
}

} // namespace Korvid
