/*
 * Times the download of one generated 200 MB document from a local backend to disk, in each round
 * first through the client's transfer class and then through a curl process. Both use the same URL
 * base, token and folder, so the ratio of their times shows what the client adds to a plain
 * transfer. The client's progress callback also samples this process's resident memory, which
 * gives the growth during a download. A failed or short transfer marks the benchmark as skipped
 * with an error.
 */
#include "attachments/backends/DownloadManagerBackendTambrel.h"
#include "devhub/files/SampleFiles.h"
#include "platform/files/FileManager.h"
#include "platform/files/FileStream.h"
#include "platform/http/HttpClientProvider.h"
#include "support/Measuring.h"
#include "support/core/Await.h"
#include "support/devhub/TestBackend.h"
#include "support/telemetry/QuietTelemetryManager.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace Korvid {
namespace {

constexpr qint64 FileSize = 200'000'000;
const QString FileId = u"Benchmark-200MB"_s;

using NoTelemetry = QuietTelemetryManager;

/// The signed-in document-service user of the local backend, as far as the transfers ask.
class BenchmarkSession final : public IBackendSession {
public:
    BenchmarkSession(QUrl url, QString token) : url_(std::move(url)), token_(std::move(token)) {}
    // Whatever service is asked for, the answer is the one address and token given at
    // construction, and nothing is awaited on the way.
    Task<std::optional<SignedInEndpoint>> EndpointAsync(SignedInService) override {
        co_return SignedInEndpoint{url_, token_};
    }

private:
    const QUrl url_;
    const QString token_;
};

double ResidentMegabytes(const char* field) {
    // Picks the number out of a line such as "VmRSS:  51200 kB", which becomes 50. A field that
    // isn't there leaves the capture empty and so gives 0, not an error.
    const QRegularExpression line(QString::fromLatin1(field) + uR"(:\s*(\d+) kB)"_s);
    return line.match(QString::fromLatin1(ReadFileBytes(u"/proc/self/status"_s))).captured(1).toDouble() / 1024;
}

/// 200 MB from the local backend's document service to a file, by the client and by curl.
void DownloadVersusCurl(benchmark::State& state) {
    TestBackend backend;
    backend.Files().Put(FileId, DevHub::GeneratedText(FileSize));
    const QString token = backend.AccessToken();
    const QTemporaryDir folder;
    const auto files = std::make_shared<FileManager>(folder.path());
    const auto http = std::make_shared<HttpClientProvider>();
    const auto session = std::make_shared<BenchmarkSession>(QUrl(backend.Url()), token);
    const auto transfers = std::make_shared<DownloadManagerBackendTambrel>(TransferServices{
        .Http = http, .Files = files, .Telemetry = std::make_shared<NoTelemetry>(), .Session = session});
    const QString url = backend.Url() + DevHub::Paths::Documents + u"("_s + FileId + u")/content"_s;

    Fastest client, curl;
    double growth = 0;
    for (auto _ : state) {
        // Without this, the file of the round before could satisfy the size check below.
        QFile::remove(folder.filePath(u"client.txt"_s));
        // Hands freed heap pages back to the system. Pages kept from an earlier round would raise
        // `before` and hide the growth of this one.
        malloc_trim(0);
        const double before = ResidentMegabytes("VmRSS");
        double peak = before;
        client.Run([&] {
            const auto download = transfers->StartFileDownloadAsync(
                FileId, u"client.txt"_s, folder.path(),
                [&](qint64) { peak = std::max(peak, ResidentMegabytes("VmRSS")); }, FileSize);
            // Waiting inside the timed call also keeps `peak` alive for as long as the progress
            // callback writes to it.
            if (Await(download) != IDownloadManagerBackend::Result::Success)
                state.SkipWithError("The client's download failed.");
        });
        // The largest growth of the rounds, not their sum: 12 MB and then 8 MB leaves 12.
        growth = std::max(growth, peak - before);
        curl.Run([&] {
            QProcess process;
            process.start(u"curl"_s, {u"--silent"_s, u"--fail"_s, u"--output"_s, folder.filePath(u"curl.txt"_s),
                                      u"--header"_s, u"Authorization: Bearer "_s + token, url});
            // With --fail, an HTTP error gives a nonzero exit code; otherwise curl would save the
            // error's body and report success.
            if (!process.waitForFinished(120'000) || process.exitCode() != 0)
                state.SkipWithError("curl failed.");
        });
        if (QFileInfo(folder.filePath(u"client.txt"_s)).size() != FileSize ||
            QFileInfo(folder.filePath(u"curl.txt"_s)).size() != FileSize)
            state.SkipWithError("A file is incomplete.");
    }
    state.counters["attachment_download_s"] = client.Seconds();
    state.counters["attachment_download_curl_s"] = curl.Seconds();
    state.counters["attachment_download_vs_curl"] = client.Seconds() / curl.Seconds();
    state.counters["attachment_download_rss_growth_mb"] = growth;
}
// A fixed count, since the library would otherwise choose by itself how often to repeat the 400 MB
// of transfers.
BENCHMARK(DownloadVersusCurl)->Iterations(3)->Unit(benchmark::kSecond);

} // namespace
} // namespace Korvid
