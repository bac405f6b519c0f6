/*
 * Measures the sending of a diagnostic report with large log files against a baseline that zips
 * the logs and posts the archive itself. The logs are written and their logger installed before
 * the first run, and both ways talk to one backend process. While a report is under way, timers on
 * this thread sample the resident memory and the gaps between turns of the event loop. Those
 * timers fire only because the waiting code keeps processing events; a blocking wait would starve
 * them.
 */
#include "devhub/files/SampleFiles.h"
#include "foundation/logging/Log.h"
#include "foundation/logging/Logger.h"
#include "platform/files/FileManager.h"
#include "platform/files/FileStream.h"
#include "platform/files/LogArchive.h"
#include "platform/http/HttpClientProvider.h"
#include "platform/http/HttpContent.h"
#include "platform/http/IHttpClient.h"
#include "screens/dashboard/FakeAuthentication.h"
#include "script_api/report/DiagnosticReportUtils.h"
#include "support/Measuring.h"
#include "support/attachments/AttachmentStubs.h"
#include "support/core/Await.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace Korvid {
namespace {

// 17 files of 5,000,000 bytes are 85,000,000, the 85 MB in the names of the counters.
constexpr int LogFiles = 17;
constexpr qint64 LogFileSize = 5'000'000;

// The kernel reports kB, so 204800 becomes 200. Without a matching line the capture is empty and
// the result 0.
double ResidentMegabytes() {
    const QRegularExpression line(uR"(VmRSS:\s*(\d+) kB)"_s);
    return line.match(QString::fromLatin1(ReadFileBytes(u"/proc/self/status"_s))).captured(1).toDouble() / 1024;
}

/// The local backend as a program of its own, so that what it keeps of the uploads is not counted here.
class BackendProcess {
public:
    // Port 0 lets the system choose a free port, so the address has to be learned from the
    // program's output. The channels are merged so that the line is found on either of them. Ten
    // seconds without output, or the program's end, leave the loop and throw with what was
    // printed; the limit holds for each wait, not for the whole start.
    BackendProcess() {
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(QCoreApplication::applicationDirPath() + u"/tambrel-devhub"_s, {u"--port"_s, u"0"_s});
        const QRegularExpression listening(uR"(Listening on (\S+))"_s);
        QByteArray output;
        while (process_.waitForReadyRead(10'000)) {
            output += process_.readAll();
            if (const auto match = listening.match(QString::fromUtf8(output)); match.hasMatch()) {
                url_ = QUrl(match.captured(1));
                return;
            }
        }
        throw std::runtime_error("The local backend did not start: " + output.toStdString());
    }
    ~BackendProcess() {
        // Asks the program to end and gives it five seconds; if it is still running then, the
        // QProcess destructor kills it.
        process_.terminate();
        process_.waitForFinished(5'000);
    }

    QUrl Url() const { return url_; }

private:
    QProcess process_;
    QUrl url_;
};

/// The longest time that the UI thread's event loop went without turning while `work` ran.
template <class Work>
std::chrono::milliseconds LongestStall(Work work) {
    // The timer can fire only when the loop turns, so the gap between two ticks shows how long the
    // thread was busy: a step that blocks for 200 ms makes the next tick about 200 ms late. `work`
    // has to run the event loop itself. An idle loop still reports about 5 ms, the interval, so a
    // result near that means no stall.
    QTimer tick;
    tick.setInterval(5);
    auto last = std::chrono::steady_clock::now();
    std::chrono::milliseconds longest{0};
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const auto now = std::chrono::steady_clock::now();
        longest = std::max(longest, std::chrono::duration_cast<std::chrono::milliseconds>(now - last));
        last = now;
    });
    tick.start();
    work();
    return longest;
}

/// 17 log files of 5 MB sent as a diagnostic report, against zipping them alone and posting the archive bare.
void DiagnosticReport85Mb(benchmark::State& state) {
    const BackendProcess backend;
    const QTemporaryDir folder;
    const QString logs = folder.filePath(u"logs"_s);
    QDir().mkpath(logs);
    const QByteArray text = DevHub::GeneratedText(LogFileSize).ReadAll();
    for (int index = 0; index < LogFiles; ++index) {
        QFile file(logs + u"/log."_s + QString::number(index) + u".txt"_s);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            throw std::runtime_error("A log file could not be written.");
    }
    const auto logger = std::make_shared<Logger>(
        Logger::Options{.LogFile = {.Path = logs, .Size = 50'000'000, .MaxArchiveSize = 1}, .Version = "1"});
    // The logger is shared by the whole process, so the previous one is kept and put back after
    // the loop.
    const auto previous = Log::SetInstance(logger);

    const auto http = std::make_shared<HttpClientProvider>();
    const DiagnosticReportServices services{.Authentication = std::make_shared<FakeAuthentication>(),
                                            .Attachments = std::make_shared<AttachmentManagerStub>(),
                                            .Files = std::make_shared<FileManager>(folder.path()),
                                            .Http = std::make_shared<LazyHttpClient>(http),
                                            .ServiceUrl = backend.Url()};
    // Comes from the same provider as the report's client, so that the two ways do not differ in
    // their HTTP set-up.
    const std::shared_ptr<IHttpClient> bare = http->GetHttpClient();

    Fastest report, baseline;
    double growth = 0;
    std::chrono::milliseconds stall{0};
    qint64 archiveBytes = 0;
    for (auto _ : state) {
        // Gives freed heap pages back to the system first. Otherwise memory left over from the
        // iteration before would raise `before` and hide growth: a peak of 260 over 200 counts as
        // 60, over a stale 250 only as 10.
        malloc_trim(0);
        const double before = ResidentMegabytes();
        double peak = before;
        QTimer sampler;
        QObject::connect(&sampler, &QTimer::timeout, [&] { peak = std::max(peak, ResidentMegabytes()); });
        // A sample every 20 ms reads /proc on the measured thread; a closer interval would catch
        // shorter peaks but disturb the stall figure more.
        sampler.start(20);
        report.Run([&] {
            stall = std::max(stall, LongestStall([&] {
                                 if (Await(DiagnosticReportUtils::SendReportAsync(services, {.Versions = {}})) !=
                                     SendingReportResult::Success)
                                     state.SkipWithError("The report was not accepted.");
                             }));
        });
        // Stopped before the baseline, whose memory is not part of the growth.
        sampler.stop();
        // Growth and stall keep the worst iteration, unlike the two times, which come from the
        // Fastest objects.
        growth = std::max(growth, peak - before);

        baseline.Run([&] {
            const std::optional<QString> archive = LogArchive::ZipLogFiles();
            if (!archive) {
                state.SkipWithError("The log could not be zipped.");
                // Leaves only this lambda; the code after the run still executes.
                return;
            }
            // Taken from the baseline's archive, so the size counter describes that one and not
            // the report's upload.
            archiveBytes = QFileInfo(*archive).size();
            QUrl address = backend.Url();
            address.setPath(u"/report"_s);
            Await(bare->SendAsync(
                {.Method = "POST", .Uri = address, .Content = HttpContent::FromFile(*archive, u"application/zip"_s)},
                HttpCompletionOption::ResponseHeadersRead));
        });
    }
    Log::SetInstance(previous);
    state.counters["diagnostic_report_85mb_s"] = report.Seconds();
    state.counters["diagnostic_report_85mb_bare_s"] = baseline.Seconds();
    // 1.2 would mean that the report takes a fifth longer than zipping and posting alone.
    state.counters["diagnostic_report_85mb_vs_bare"] = report.Seconds() / baseline.Seconds();
    state.counters["diagnostic_report_85mb_rss_growth_mb"] = growth;
    state.counters["diagnostic_report_85mb_ui_stall_ms"] = double(stall.count());
    state.counters["diagnostic_report_85mb_archive_mb"] = double(archiveBytes) / 1'000'000;
}
BENCHMARK(DiagnosticReport85Mb)->Iterations(3)->Unit(benchmark::kSecond);

} // namespace
} // namespace Korvid
