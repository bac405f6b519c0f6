#include "telemetry/LongTermAnalysis.h"

#include "foundation/settings/SettingsStorageProvider.h"
#include "support/core/Await.h"
#include "support/core/ManualTimers.h"
#include "support/logging/LogCapture.h"
#include "support/time/ManualClock.h"
#include "telemetry/LongTermAnalysisData.h"
#include "telemetry/TelemetryAnalyticsWatch.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

class LongTermAnalysisTest : public testing::Test {
protected:
    using Properties = LongTermAnalysis::Properties;

    void Measure(const QString& name, QList<qint64> values, QStringList labels) {
        metrics->Add(name, std::move(values), std::move(labels));
    }
    /// Ends the window: the clock passes it and the aggregation runs.
    void Flush() {
        clock->Advance(TimeSpan::FromMinutes(3));
        Await(metrics->ProcessAsync());
    }
    QStringList SentNames() const {
        QStringList names;
        for (const auto& [name, properties] : sent)
            names.append(properties.value(u"Name"_s));
        return names;
    }

    QTemporaryDir folder;
    std::shared_ptr<SettingsStorageProvider> settings = std::make_shared<SettingsStorageProvider>(folder.path());
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(u"2025-04-13T10:31:10Z");
    bool tracking = true;
    std::vector<std::pair<QString, Properties>> sent;
    std::shared_ptr<LongTermAnalysis> metrics = std::make_shared<LongTermAnalysis>(LongTermAnalysis::Dependencies{
        .Settings = settings,
        .Clock = clock,
        .IsTrackingEnabled = [this] { return tracking; },
        .Send = [this](const QString& name, const Properties& properties) { sent.emplace_back(name, properties); }});
};

TEST_F(LongTermAnalysisTest, SendsMinimumMaximumAverageAndCountPerIndexOnceTheWindowHasPassed) {
    Measure(u"Sync"_s, {400, 120}, {u"Total"_s, u"Load"_s});
    Measure(u"Sync"_s, {600, 180}, {u"Total"_s, u"Load"_s});
    Await(metrics->ProcessAsync()); // the first window began at the zero date: it has passed
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, u"Longtime Analysis"_s);
    EXPECT_EQ(sent[0].second, (Properties{{u"Name"_s, u"Sync"_s},
                                          {u"Timestamp"_s, u"0001-01-01T00:00:00Z"_s},
                                          {u"Format"_s, u"ms"_s},
                                          {u"Total"_s, u"400|600|500|2|Total"_s},
                                          {u"Split1"_s, u"120|180|150|2|Load"_s}}));

    // Within the same window nothing more goes out; the next event carries the window's rounded start.
    Measure(u"Sync"_s, {10}, {u"Total"_s});
    Await(metrics->ProcessAsync());
    EXPECT_EQ(sent.size(), 1u);
    Flush();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].second.value(u"Timestamp"_s), u"2025-04-13T10:30:00Z"_s);
    EXPECT_EQ(sent[1].second.value(u"Total"_s), u"10|10|10|1|Total"_s);
}

TEST_F(LongTermAnalysisTest, TakesTheTrueMinimumAlsoWhenAMeasurementIsZero) {
    for (const qint64 total : {100, 0, 50})
        Measure(u"Search"_s, {total}, {u"Total"_s});
    Flush();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].second.value(u"Total"_s), u"0|100|50|3|Total"_s);
}

TEST_F(LongTermAnalysisTest, AChangedLapStructureDiscardsTheEarlierMeasurementsOfThatName) {
    Measure(u"Sync"_s, {400, 120}, {u"Total"_s, u"Load"_s});
    Measure(u"Sync"_s, {300}, {u"Total"_s});
    Measure(u"Sync"_s, {500}, {u"Renamed"_s}); // same length: the first labels stay
    Measure(u"Page"_s, {70}, {u"Total"_s});
    Flush();
    EXPECT_EQ(SentNames(), (QStringList{u"Sync"_s, u"Page"_s}));
    EXPECT_EQ(sent[0].second.value(u"Total"_s), u"300|500|400|2|Total"_s);
    EXPECT_FALSE(sent[0].second.contains(u"Split1"_s));
    EXPECT_EQ(Await(settings->LoadSettingsAsync<LongTermAnalysisData>())->CurrentWatchData.size(), 0u);
}

TEST_F(LongTermAnalysisTest, RefusesMoreThanSeventeenValuesAndDoesNothingWhileTrackingIsOff) {
    const QList<qint64> seventeen(17, 5);
    const QStringList labels(17, u"L"_s);
    EXPECT_NO_THROW(Measure(u"Wide"_s, seventeen, labels));
    EXPECT_THROW(Measure(u"Wider"_s, QList<qint64>(18, 5), QStringList(18, u"L"_s)), ArgumentException);

    tracking = false;
    Measure(u"Quiet"_s, {1}, {u"Total"_s});
    EXPECT_NO_THROW(Measure(u"Quiet"_s, QList<qint64>(18, 5), QStringList(18, u"L"_s)));
    Flush();
    EXPECT_TRUE(sent.empty());

    tracking = true;
    Flush();
    EXPECT_EQ(SentNames(), QStringList{u"Wide"_s});
}

TEST_F(LongTermAnalysisTest, StoredDataThatDoesNotAddUpIsDeletedAndLogged) {
    LongTermAnalysisData broken;
    broken.CurrentWatchData.emplace_back(u"Sync"_s, QList<LongTermAnalysisData::Measurement>{{400}});
    Await(settings->SaveSettingsAsync(broken));
    const LogCapture log;
    Flush();
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Fatal, "Clearing data to start from scratch")) << log.Text();
    EXPECT_FALSE(Await(settings->LoadSettingsAsync<LongTermAnalysisData>()).has_value());

    // The next measurement starts from a new store.
    Measure(u"Sync"_s, {200}, {u"Total"_s});
    Flush();
    EXPECT_EQ(SentNames(), QStringList{u"Sync"_s});
}

TEST_F(LongTermAnalysisTest, AWatchExportsItsTotalAndCumulativeLapsAndLogsThemAsSplits) {
    ManualTimers timers;
    const LogCapture log;
    {
        TelemetryAnalyticsWatch watch(u"Sync"_s, metrics);
        watch.Start();
        timers.Advance(120ms);
        watch.Lap(u"Load %1"_s); // a label is no format
        watch.Lap(u""_s);
        timers.Advance(220ms);
        watch.Lap(u"Store"_s);
        timers.Advance(60ms);
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Lap must have a name")) << log.Text();
    EXPECT_TRUE(log.Contains(
        LogLevel::Info, "Telemetry stopwatch 'Sync': Total: 400ms | Load %1: +120ms (=120ms) | Store: +220ms (=340ms)"))
        << log.Text();
    Flush();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].second.value(u"Split2"_s), u"340|340|340|1|Store"_s);
}

TEST_F(LongTermAnalysisTest, AWatchRefusesTheEighteenthLapAndAnExportOfEighteenValues) {
    const LogCapture log;
    {
        TelemetryAnalyticsWatch watch(u"Laps"_s, metrics);
        for (int lap = 0; lap < 18; ++lap)
            watch.Lap(u"L%1"_s.arg(lap));
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Too many laps")) << log.Text();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Too many properties")) << log.Text();
    Flush();
    EXPECT_TRUE(sent.empty());
}

TEST_F(LongTermAnalysisTest, AWatchDisposedWhileTrackingIsOffHandsNothingOnAndLogsNothing) {
    tracking = false;
    const LogCapture log;
    {
        TelemetryAnalyticsWatch(u"Quiet"_s, metrics).Start();
    }
    EXPECT_FALSE(log.Contains(LogLevel::Info, "Telemetry stopwatch")) << log.Text();
    tracking = true;
    Flush();
    EXPECT_TRUE(sent.empty());
}

} // namespace
} // namespace Korvid
