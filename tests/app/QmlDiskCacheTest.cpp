#include "support/core/TestPaths.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace Korvid {
namespace {

struct CompileRun {
    int ExitCode = -1;
    QString Output;
    int Files = 0;
    // What the engine's disk cache said about our own files.
    QStringList CacheLines;
};

CompileRun CompileEveryUnit(const QTemporaryDir& cache) {
    QProcess process;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QML_DISK_CACHE_PATH", cache.path());
    environment.insert("QT_LOGGING_RULES", "qt.qml.diskcache.debug=true");
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(BuildPath("bin/compile_qml_units"), {});
    const bool finished = process.waitForFinished(60000);
    CompileRun run{.ExitCode = finished ? process.exitCode() : -1, .Output = QString::fromUtf8(process.readAll())};
    static const QRegularExpression ours(u"^qt\\.qml\\.diskcache: .*qrc:/qt/qml/Tambrel/"_s);
    static const QRegularExpression count(u"^(\\d+) files in"_s, QRegularExpression::MultilineOption);
    run.Files = count.match(run.Output).captured(1).toInt();
    for (const QString& line : run.Output.split(u'\n')) {
        if (ours.match(line).hasMatch())
            run.CacheLines << line;
    }
    return run;
}

// The engine keeps a compiled file in its disk cache, and the next start reads it instead of compiling the file
// again, unless the cache refuses it: a file with an inline component, for one, is compiled again at every start.
TEST(QmlDiskCache, TheSecondStartCompilesNoneOfOurFiles) {
    const QTemporaryDir cache;
    const CompileRun first = CompileEveryUnit(cache);
    ASSERT_EQ(first.ExitCode, 0) << first.Output.toStdString();
    // Each file is missing from the empty cache, which shows that the engine tells what it does with the cache.
    ASSERT_GT(first.Files, 0) << first.Output.toStdString();
    ASSERT_GE(first.CacheLines.size(), first.Files) << first.Output.toStdString();

    const CompileRun second = CompileEveryUnit(cache);
    ASSERT_EQ(second.ExitCode, 0) << second.Output.toStdString();
    EXPECT_THAT(second.CacheLines, testing::IsEmpty());
}

} // namespace
} // namespace Korvid
