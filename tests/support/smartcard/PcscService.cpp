#include "support/smartcard/PcscService.h"

#include "framework/errors/Exception.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <PCSC/winscard.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

namespace Korvid::Testing {
namespace {

/// The service's first start may take a while on a busy machine; no test waits for it longer than this.
constexpr std::chrono::milliseconds StartPatience = 20s;

/// The service's socket in its folder, where it makes it under its fixed name.
constexpr QStringView SocketName = u"pcscd.comm";

/// pcscd keeps its socket and its process id in a fixed folder of the machine. In a mount namespace of its own that
/// folder is the service's folder ($0), so that a service of the machine, or of another program, never sees this one.
/// Where the machine has no such folder to mount over, its parent is a disk of the namespace's own.
constexpr auto ServiceScript =
    uR"([ -d /run/pcscd ] || { mount -t tmpfs tmpfs /run && mkdir /run/pcscd; } && mount --bind "$0" /run/pcscd &&
exec pcscd --foreground --config "$0/readers")";

/// The service that this program started, if any. Kept to the end, also once it has ended.
QProcess* service = nullptr;

/// The folder of the service: that of the socket that PCSCLITE_CSOCK_NAME names, or a fresh one of this program's,
/// which it then names to the card library before the library reads it.
const QString& Folder() {
    static const QString folder = [] {
        if (const QString socket = qEnvironmentVariable("PCSCLITE_CSOCK_NAME"); !socket.isEmpty()) {
            if (QFileInfo(socket).fileName() != SocketName)
                throw ArgumentException(u"PCSCLITE_CSOCK_NAME must name a socket called pcscd.comm: "_s + socket);
            return QFileInfo(socket).absolutePath();
        }
        static QTemporaryDir own(QDir::temp().filePath(u"tambrel-pcsc-XXXXXX"_s));
        if (!own.isValid())
            throw IOException(u"No folder for the PC/SC service: "_s + own.errorString());
        qputenv("PCSCLITE_CSOCK_NAME", QFile::encodeName(own.filePath(SocketName.toString())));
        return own.path();
    }();
    return folder;
}

QString ConfigurationPath() {
    return Folder() + u"/readers/vpcd"_s;
}

QString LogPath() {
    return Folder() + u"/pcscd.log"_s;
}

/// Two neighbouring ports for vpcd's two readers, kept for the rest of the program. They lie below the range that the
/// system hands out by itself, and a lock in the folder where the scenarios also lock their backends' ports keeps the
/// other programs off them.
int ReservedPorts() {
    static const int first = [] {
        QFile range(u"/proc/sys/net/ipv4/ip_local_port_range"_s);
        const int low = range.open(QIODevice::ReadOnly) ? range.readLine().split('\t').value(0).trimmed().toInt() : 0;
        if (low <= 21000)
            throw IOException(u"The system hands out ports from %1 on, which leaves none for the readers"_s.arg(low));
        const QString locks = QDir::temp().filePath(u"tambrel-test-ports"_s);
        if (!QDir().mkpath(locks) || !QFileInfo(locks).isWritable())
            throw IOException(u"The ports' locks cannot be made in "_s + locks);
        const auto lock = [&](int port) {
            // Closed on exec, so that the service, which may outlive this program by a moment, holds no lock.
            const int file = ::open(QFile::encodeName(locks + u'/' + QString::number(port)).constData(),
                                    O_RDWR | O_CREAT | O_CLOEXEC, 0644);
            if (file >= 0 && ::flock(file, LOCK_EX | LOCK_NB) == 0)
                return file;
            if (file >= 0)
                ::close(file);
            return -1;
        };
        for (int attempt = 0; attempt < 100; ++attempt) {
            const int port = QRandomGenerator::global()->bounded(20000, low - 1);
            const int held = lock(port);
            if (held < 0)
                continue;
            if (lock(port + 1) >= 0)
                return port;
            ::close(held);
        }
        throw IOException(u"No two free ports for the virtual readers"_s);
    }();
    return first;
}

void WriteConfiguration() {
    QDir().mkpath(Folder() + u"/readers"_s);
    QFile file(ConfigurationPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw IOException(u"The readers' configuration cannot be written: "_s + file.errorString());
    // vpcd's first reader takes a card at the device's port, the second at the one after it.
    const QByteArray port = QByteArray::number(ReservedPorts(), 16).toUpper();
    file.write("FRIENDLYNAME \"Virtual PCD\"\nDEVICENAME /dev/null:0x" + port +
               "\nLIBPATH /usr/lib/pcsc/drivers/serial/libifdvpcd.so\nCHANNELID 0x" + port + '\n');
}

bool ServiceAnswers() {
    SCARDCONTEXT context = 0;
    if (SCardEstablishContext(SCARD_SCOPE_SYSTEM, nullptr, nullptr, &context) != SCARD_S_SUCCESS)
        return false;
    DWORD size = 0;
    const LONG listed = SCardListReaders(context, nullptr, nullptr, &size);
    SCardReleaseContext(context);
    return listed == SCARD_S_SUCCESS;
}

QString ServiceLog() {
    QFile file(LogPath());
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()).trimmed() : QString();
}

std::unique_ptr<QProcess> StartProcess() {
    WriteConfiguration();
    auto process = std::make_unique<QProcess>();
    // A file rather than a pipe, which nobody reads while the tests run and which would stop the service when full.
    process->setStandardOutputFile(LogPath());
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setChildProcessModifier([] {
        // The service must hear the terminate at the end even when the caller waits for signals of its own, and it
        // ends with this program however that ends: a service left behind would hold the readers' ports.
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_UNBLOCK, &all, nullptr);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
    });
    // unshare and the shell each replace themselves with the next program, so the process is the service itself.
    QStringList arguments;
    if (::geteuid() != 0)
        arguments << u"--user"_s << u"--map-root-user"_s;
    arguments << u"--mount"_s << u"--propagation"_s << u"private"_s << u"sh"_s << u"-c"_s
              << QString::fromUtf16(ServiceScript) << Folder();
    process->start(u"unshare"_s, arguments);
    if (!process->waitForStarted())
        throw IOException(u"pcscd does not start: "_s + process->errorString());
    return process;
}

} // namespace

void EnsurePcscService() {
    Folder();
    if ((service && service->state() == QProcess::Running) || ServiceAnswers())
        return;
    const QDeadlineTimer deadline(StartPatience);
    for (;;) {
        std::unique_ptr<QProcess> process = StartProcess();
        while (process->state() == QProcess::Running && !ServiceAnswers() && !deadline.hasExpired())
            process->waitForFinished(50);
        if (process->state() == QProcess::Running && ServiceAnswers()) {
            static const bool stopsAtExit = std::atexit([] { StopPcscService(); }) == 0;
            (void)stopsAtExit;
            delete std::exchange(service, process.release());
            return;
        }
        process->kill();
        process->waitForFinished(3000);
        // The service that a card program of the same folder started ends after that program, and until then a new
        // one refuses to start.
        const QString said = ServiceLog();
        if (deadline.hasExpired() || !said.contains(u"Another pcscd"_s))
            throw IOException(u"pcscd does not answer. It said: "_s + (said.isEmpty() ? u"nothing"_s : said));
        QThread::msleep(100);
    }
}

bool StopPcscService() {
    if (!service || service->state() == QProcess::NotRunning)
        return false;
    service->terminate();
    service->waitForFinished(3000);
    return true;
}

int VirtualReaderPort(int reader) {
    QFile file(ConfigurationPath());
    const QRegularExpressionMatch device = QRegularExpression(u"DEVICENAME /dev/null:0x([0-9A-F]+)"_s)
                                               .match(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    if (!device.hasMatch())
        throw IOException(u"No PC/SC service of this program's own in "_s + Folder());
    return device.captured(1).toInt(nullptr, 16) + reader;
}

bool WaitForCardState(const QString& reader, bool present, std::chrono::milliseconds patience) {
    SCARDCONTEXT context = 0;
    if (SCardEstablishContext(SCARD_SCOPE_SYSTEM, nullptr, nullptr, &context) != SCARD_S_SUCCESS)
        return false;
    const QByteArray name = reader.toUtf8();
    SCARD_READERSTATE state{};
    state.szReader = name.constData();
    state.dwCurrentState = SCARD_STATE_UNAWARE;
    const QDeadlineTimer deadline(patience);
    bool reached = false;
    while (!reached && !deadline.hasExpired()) {
        if (SCardGetStatusChange(context, 100, &state, 1) == SCARD_S_SUCCESS)
            reached = ((state.dwEventState & SCARD_STATE_PRESENT) != 0) == present;
        state.dwCurrentState = state.dwEventState & ~SCARD_STATE_CHANGED;
    }
    SCardReleaseContext(context);
    return reached;
}

} // namespace Korvid::Testing
