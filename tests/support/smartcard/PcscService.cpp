#include "support/smartcard/PcscService.h"

#include "framework/errors/Exception.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <PCSC/winscard.h>
#include <sys/prctl.h>

#include <csignal>

namespace Korvid::Testing {
namespace {

/// The service's first start may take a while on a busy machine; no test waits for it longer than this.
constexpr std::chrono::milliseconds StartPatience = 20s;

/// The service that this program started, if any. Kept to the end, also once it has ended.
QProcess* service = nullptr;

bool ServiceAnswers() {
    SCARDCONTEXT context = 0;
    if (SCardEstablishContext(SCARD_SCOPE_SYSTEM, nullptr, nullptr, &context) != SCARD_S_SUCCESS)
        return false;
    DWORD size = 0;
    const LONG listed = SCardListReaders(context, nullptr, nullptr, &size);
    SCardReleaseContext(context);
    return listed == SCARD_S_SUCCESS;
}

QString LogPath() {
    return QDir::temp().filePath(u"pcscd-for-%1.log"_s.arg(QCoreApplication::applicationPid()));
}

QString ServiceLog() {
    QFile file(LogPath());
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()).trimmed() : QString();
}

std::unique_ptr<QProcess> StartProcess() {
    auto process = std::make_unique<QProcess>();
    // A file rather than a pipe, which nobody reads while the tests run and which would stop the service when full.
    process->setStandardOutputFile(LogPath());
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setChildProcessModifier([] {
        // The service must hear the terminate at the end even when the caller waits for signals of its own, and it
        // ends with this program however that ends: a service left behind would hold the readers for the next test.
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_UNBLOCK, &all, nullptr);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
    });
    process->start(u"pcscd"_s, {u"--foreground"_s});
    if (!process->waitForStarted())
        throw IOException(u"pcscd does not start: "_s + process->errorString());
    return process;
}

} // namespace

void EnsurePcscService() {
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
        // The service of a test that was killed ends after that test, and until then a new one refuses to start.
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
    QFile::remove(LogPath());
    return true;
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
