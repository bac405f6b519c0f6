/*
 * Puts the usage statistics question and the crash question to a scripted user in a real window,
 * then checks what the telemetry manager is told and what the settings folder holds. A test starts
 * the popup task without awaiting it, answers through the window and only then awaits the task;
 * awaiting first would wait for an answer that nobody has given yet. The recorder stands in for
 * the telemetry manager, while the settings provider is the real one over a temporary folder. Each
 * test gets a new folder, so each starts as a fresh installation.
 */
#include "foundation/settings/SettingsStorageProvider.h"
#include "screens/signin/consent/TelemetryPopupProvider.h"
#include "support/core/Await.h"
#include "support/logging/LogCapture.h"
#include "support/telemetry/QuietTelemetryManager.h"
#include "support/ui/TestWindow.h"
#include "telemetry/TelemetrySettings.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

/// Keeps the answers as the telemetry manager would learn them.
class ConsentRecorder final : public QuietTelemetryManager {
public:
    bool IsTrackingEnabled() const override { return tracking; }
    bool AutomaticallySendCrashReports() const override { return alwaysSend; }
    Task<> NotifyUserAnalyticsConfirmationAsync(bool choice) override {
        tracking = choice;
        return {};
    }
    void NotifyUserCrashConfirmation(UserConfirmation confirmation) override {
        crashAnswers.append(confirmation);
        // Agreement sticks: once AlwaysSend has come in, a later Send or DontSend leaves this
        // true.
        alwaysSend = alwaysSend || confirmation == UserConfirmation::AlwaysSend;
    }
    void SendStartUpData() override { ++startUps; }

    bool tracking = false;
    bool alwaysSend = false;
    int startUps = 0;
    QList<UserConfirmation> crashAnswers;
};

class TelemetryConsentTest : public testing::Test {
protected:
    // The sign-in screen that the questions come over.
    void SetUp() override { window.ShowQml("import QtQuick\nRectangle { color: \"#1e3a5f\" }"); }

    /// Once the popup has come fully into view.
    void SaveScreenshot(const QString& popup, const QString& name) {
        // Waits for the end of the opening animation, so that the picture does not catch the popup
        // halfway.
        WaitUntil([&] { return window.Property(popup, u"progress"_s).toDouble() == 1.0; });
        window.SaveScreenshot(u"screens/consent/"_s + name);
    }

    // Reads the record back through the provider; where nothing can be loaded, a default
    // TelemetryFlag stands in, so a missing record shows up as a wrong state and not as a failed
    // read.
    TelemetryFlag::TelemetryStates StoredFlag() {
        return Await(settings->LoadSettingsAsync<TelemetryFlag>()).value_or(TelemetryFlag()).TelemetryState;
    }

    // Stands before the settings, which take its path when they are made, and so is removed only
    // after they are gone.
    QTemporaryDir folder;
    TestWindow window;
    std::shared_ptr<SettingsStorageProvider> settings = std::make_shared<SettingsStorageProvider>(folder.path());
    std::shared_ptr<ConsentRecorder> telemetry = std::make_shared<ConsentRecorder>();
    // Shares the recorder and the settings with the test, and must therefore be declared after
    // both.
    TelemetryPopupProvider popups{telemetry, settings};
};

TEST_F(TelemetryConsentTest, AFreshInstallationAsksOnceAndNoThanksKeepsUsageStatisticsOff) {
    const Task<> flow = popups.ShowTelemetryPopupAsync();
    window.Find("telemetryAnalystic.popup");
    EXPECT_EQ(window.TextOf("Title"), "We need your help");
    EXPECT_TRUE(window.TextOf("Text").endsWith(u"We will not collect any personal data."_s));
    EXPECT_EQ(window.TextOf("accept"), "I'm Happy to Help");
    SaveScreenshot(u"telemetryAnalystic.popup"_s, u"usage-statistics"_s);
    window.Click("decline");
    Await(flow);
    EXPECT_FALSE(telemetry->tracking);
    EXPECT_EQ(telemetry->startUps, 0);
    EXPECT_EQ(StoredFlag(), TelemetryFlag::TelemetryStates::Disabled);

    // Can be awaited at once: the stored answer keeps the popup from opening, so nothing is left
    // to click.
    Await(popups.ShowTelemetryPopupAsync());
    EXPECT_FALSE(window.IsShown("telemetryAnalystic.popup"));
    EXPECT_FALSE(telemetry->tracking);
}

TEST_F(TelemetryConsentTest, AnAgreementSwitchesUsageStatisticsOnAtEverySignInWithoutAsking) {
    const Task<> flow = popups.ShowTelemetryPopupAsync();
    window.Click("accept");
    Await(flow);
    EXPECT_TRUE(telemetry->tracking);
    EXPECT_EQ(StoredFlag(), TelemetryFlag::TelemetryStates::Accepted);

    // New runs, whose manager has read the stored records: the flag asks nothing and switches nothing itself, so a
    // record that refuses keeps usage statistics off.
    for (const bool stored : {true, false}) {
        // Plays the part of a manager that has read its own record at the start of a run.
        telemetry->tracking = stored;
        Await(popups.ShowTelemetryPopupAsync());
        EXPECT_FALSE(window.IsShown("telemetryAnalystic.popup"));
        EXPECT_EQ(telemetry->tracking, stored);
    }
    // Counted over the whole test: the accepted question and the two rounds of the loop make 3, so
    // the round with tracking off is among them.
    EXPECT_EQ(telemetry->startUps, 3);
}

TEST_F(TelemetryConsentTest, ThePopupClosedWithoutAnAnswerCountsAsDeclined) {
    const Task<> flow = popups.ShowTelemetryPopupAsync();
    window.Find("telemetryAnalystic.popup");
    // The popup is looked up first, so that the key meets an open popup and not the bare sign-in
    // screen.
    window.PressKey(Qt::Key_Escape);
    Await(flow);
    EXPECT_EQ(StoredFlag(), TelemetryFlag::TelemetryStates::Disabled);
}

TEST_F(TelemetryConsentTest, ADamagedFlagIsSetAsideAndTheQuestionAskedAgain) {
    // Must match the place where the provider keeps this record; under another name the broken
    // file would go unread and the checks for the warning and the set-aside copy would fail.
    const QString path = folder.filePath(u"settings/Korvid.Components.Telemetry.TelemetryFlag.json"_s);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile cutShort(path);
    // The JSON ends right after the colon, as if writing had been cut off before the value.
    ASSERT_TRUE(cutShort.open(QIODevice::WriteOnly) && cutShort.write("{\"TelemetryState\": ") > 0);
    // QFile buffers what is written, so the file is closed before the provider reads it.
    cutShort.close();
    // Starts before the popup is asked for, because the flag is loaded, and the warning logged,
    // during that call.
    const LogCapture log;

    const Task<> flow = popups.ShowTelemetryPopupAsync();
    window.Click("accept");
    Await(flow);
    EXPECT_TRUE(telemetry->tracking);
    EXPECT_EQ(StoredFlag(), TelemetryFlag::TelemetryStates::Accepted);
    // One warning for two loads: the answer replaces the damaged record, so StoredFlag reads a
    // sound one.
    EXPECT_EQ(log.Messages(LogLevel::Warn).filter(u"is damaged and starts afresh"_s).size(), 1) << log.Text();
    EXPECT_TRUE(QFile::exists(path + u".damaged"_s));
}

TEST_F(TelemetryConsentTest, TheCrashQuestionPassesEachAnswerOnAndAClosedOneNone) {
    // AlwaysSend comes first on purpose of the later check: the two following rounds show that the
    // question can still be asked after it, and that their answers do not take the agreement back.
    for (const auto& [button, answer] :
         {std::pair{"sendAlways", UserConfirmation::AlwaysSend}, std::pair{"send", UserConfirmation::Send},
          std::pair{"sendNot", UserConfirmation::DontSend}}) {
        // Emptied in each round, so that the comparison with a list of one also catches an answer
        // passed on twice.
        telemetry->crashAnswers.clear();
        const Task<> shown = popups.ShowCrashReportAsync();
        window.Find("bugReport.popup");
        EXPECT_EQ(window.TextOf("Title"), "Problem Report");
        if (answer == UserConfirmation::AlwaysSend)
            SaveScreenshot(u"bugReport.popup"_s, u"crash-report"_s);
        window.Click(button);
        Await(shown);
        EXPECT_EQ(telemetry->crashAnswers, QList{answer}) << button;
    }
    EXPECT_TRUE(telemetry->alwaysSend);

    // The last round left DontSend in the list, which would hide whether closing the popup adds
    // anything.
    telemetry->crashAnswers.clear();
    const Task<> closed = popups.ShowCrashReportAsync();
    window.Find("bugReport.popup");
    window.PressKey(Qt::Key_Escape);
    Await(closed);
    // Closing differs between the two questions: here no answer is passed on, while the usage
    // question stores Disabled.
    EXPECT_TRUE(telemetry->crashAnswers.isEmpty());
}

} // namespace
} // namespace Korvid
