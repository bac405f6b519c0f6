/*
 * Measures how far the process's memory peaks while a script asks for a 6 GB file or a 4 GB web
 * answer, reads that the script API is expected to refuse. Each benchmark registers one service
 * with default options on a script engine, runs the script call inside the peak measurement, and
 * checks there that the error names the expected size. The file is sparse and the answers are
 * generated while they are sent, so the inputs hardly add to the figures. The measurement relies
 * on Linux's /proc and glibc's malloc_trim.
 */
#include "platform/files/FileManager.h"
#include "platform/files/FileStream.h"
#include "platform/http/HttpClientProvider.h"
#include "script_api/files/CustomizingFilesService.h"
#include "script_api/network/CustomizingNetworkService.h"
#include "script_api/network/FakeBackendSignIn.h"
#include "script_api/network/IWebServiceProvider.h"
#include "support/devhub/TestBackend.h"
#include "support/navigation/FakeViewServices.h"
#include "support/scripting/TestEngine.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace Korvid {
namespace {

// The cast comes before the shift, since 6 << 30 does not fit an int. The result, 6,442,450,944,
// is repeated as text in the errors expected below, so both change together.
constexpr qint64 FileSize = qint64(6) << 30;
// 4,294,967,296 bytes, one more than an unsigned 32-bit number holds; the declared answer's
// expected error repeats it.
constexpr qint64 AnswerSize = qint64(4) << 30;

// Reads one kB field of the process's status as megabytes: "VmRSS: 204800 kB" gives 200. A field
// that is not there gives 0, not an error.
double StatusMegabytes(const char* field) {
    const QRegularExpression line(QString::fromLatin1(field) + uR"(:\s*(\d+) kB)"_s);
    return line.match(QString::fromLatin1(ReadFileBytes(u"/proc/self/status"_s))).captured(1).toDouble() / 1024;
}

/// How much the peak resident set rose above the resident set at the start while `work` ran: the kernel's high-water
/// mark is reset first. The highest of the runs counts, since a later run reuses what the allocator kept of an
/// earlier one.
template <class Work>
double PeakGrowthMegabytes(Work work) {
    // Gives freed heap pages back to the system first; otherwise the work could fill them again
    // without raising the resident set.
    malloc_trim(0);
    QFile clear(u"/proc/self/clear_refs"_s);
    // Writing 5 sets VmHWM back to the present resident set. The write is tried only once the file
    // is open.
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        throw std::runtime_error("The peak resident set cannot be reset here.");
    // QFile buffers what is written, so the reset has surely reached the kernel only after the
    // close, which must come before the work.
    clear.close();
    const double before = StatusMegabytes("VmRSS");
    work();
    // The peak stays even if the work has freed everything by now: 200 MB before and a mark of 230
    // MB give 30.
    return StatusMegabytes("VmHWM") - before;
}

/// Hands the picked file over, as the desktop's picker does.
class PickedFile final : public FakeViewServices {
public:
    explicit PickedFile(QString path) : path_(std::move(path)) {}
    Task<std::optional<FileInfo>> SelectFileAsync(std::optional<QString>, QString) override {
        co_return FileInfo(path_);
    }

private:
    const QString path_;
};

// Completes both loading screen calls at once, so a web call runs without any UI.
class NoOverlay final : public IWebServiceProvider {
public:
    Task<> ShowLoadingScreenAsync(CancellationSource) override { co_return; }
    Task<> CloseLoadingScreenAsync() override { co_return; }
};

/// `size` bytes of JSON text, made while they are sent.
DevHub::Response Endless(qint64 size, bool declared) {
    // The count is shared because the producer outlives this function and carries it from block to
    // block.
    auto sent = std::make_shared<qint64>(0);
    DevHub::Response response = DevHub::Response::Stream([size, sent] {
        // Blocks of 64 KiB, the last one cut to what remains; 4 GB makes 65,536 full blocks, after
        // which the count is 0 and the block empty.
        const qint64 count = std::min<qint64>(64 * 1024, size - *sent);
        *sent += count;
        return QByteArray(count, ' ');
    });
    // With a length the reader can refuse before the body; without one it has to count what
    // arrives.
    if (declared)
        response.Length = size;
    return response;
}

// The part may stand anywhere in the error. A mismatch marks the benchmark as failed but does not
// leave the caller, so the remaining statements still run.
void Expect(benchmark::State& state, const QString& error, const QString& part) {
    if (!error.contains(part))
        state.SkipWithError(("The read was not refused as expected: " + error).toStdString().c_str());
}

/// A script reads a 6 GB file, and the user picks it for a script, under the default limits.
void ScriptReadsA6GbFile(benchmark::State& state) {
    const QTemporaryDir folder;
    const QString huge = folder.filePath(u"outside/huge.csv"_s);
    QDir().mkpath(QFileInfo(huge).path());
    {
        // The block closes the file before a script opens it. Resizing sets the length without
        // writing 6 GB of data.
        QFile file(huge);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(FileSize))
            throw std::runtime_error("The sparse file cannot be made.");
    }
    TestEngine js;
    js.Register(std::make_shared<CustomizingFilesService>(std::make_shared<FileManager>(folder.filePath(u"data"_s)),
                                                          nullptr, std::make_shared<PickedFile>(huge),
                                                          CustomizingFilesService::Options{}));
    js.SetGlobal(u"huge"_s, huge);
    js.Load(u"var files = require('files/v1');"_s);
    double read = 0;
    double picked = 0;
    for (auto _ : state) {
        read =
            std::max(read, PeakGrowthMegabytes([&] {
                         Expect(state, js.ErrorOf(u"await files.readTextFileAsync(huge)"_s), u"is 6442450944 bytes"_s);
                     }));
        // The picker hands over the same path, so the same size is expected in the error.
        picked = std::max(picked, PeakGrowthMegabytes([&] {
                              Expect(state, js.ErrorOf(u"await files.selectAndReadTextFileAsync()"_s),
                                     u"is 6442450944 bytes"_s);
                          }));
    }
    state.counters["read_text_file_6gb_peak_growth_mb"] = read;
    state.counters["select_and_read_6gb_peak_growth_mb"] = picked;
}
BENCHMARK(ScriptReadsA6GbFile)->Unit(benchmark::kMillisecond)->Iterations(3);

/// A script calls a web service of the local backend that answers with 4 GB, once with its length and once without.
void ScriptGetsA4GbAnswer(benchmark::State& state) {
    TestBackend backend;
    // Every request gets a fresh response whose count starts at 0, so each iteration is offered
    // the full 4 GB.
    backend.Route(u"/custom/declared"_s, [](const DevHub::Request&) { return Endless(AnswerSize, true); });
    backend.Route(u"/custom/chunked"_s, [](const DevHub::Request&) { return Endless(AnswerSize, false); });
    const auto signIn = std::make_shared<FakeBackendSignIn>();
    TestEngine js;
    js.Register(std::make_shared<CustomizingNetworkService>(signIn, std::make_shared<HttpClientProvider>(),
                                                            std::make_shared<NoOverlay>(), nullptr,
                                                            CustomizingNetworkService::Options{}));
    js.SetGlobal(u"backend"_s, backend.Url());
    js.Load(u"var network = require('network/v1');"_s);
    double declared = 0;
    double chunked = 0;
    for (auto _ : state) {
        declared = std::max(
            declared, PeakGrowthMegabytes([&] {
                Expect(state,
                       js.ErrorOf(u"await network.callWebServiceAsync(backend + '/custom/declared', 'GET', null)"_s),
                       u"is 4294967296 bytes"_s);
            }));
        chunked = std::max(
            chunked, PeakGrowthMegabytes([&] {
                // The full size is unknown here, so the error names the limit that was passed: 16
                // * 1024 * 1024 = 16,777,216 bytes.
                Expect(state,
                       js.ErrorOf(u"await network.callWebServiceAsync(backend + '/custom/chunked', 'GET', null)"_s),
                       u"is more than the 16777216 bytes"_s);
            }));
    }
    state.counters["web_answer_4gb_declared_peak_growth_mb"] = declared;
    state.counters["web_answer_4gb_chunked_peak_growth_mb"] = chunked;
}
BENCHMARK(ScriptGetsA4GbAnswer)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace Korvid
