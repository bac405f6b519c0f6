/*
 * Checks the logic behind the package screens without a window: which texts and buttons an error
 * leads to, how sizes are written, when the download page changes, and how the hot reload bar
 * follows its model. Error content comes from the static ContentFor, which needs no view model,
 * while commands and timed changes are tried on live ones. Time passes only by Advance in the
 * download tests, and work posted to the queue has to be run by hand before its effect can be
 * seen.
 */
#include "foundation/culture/Culture.h"
#include "foundation/texts/ByteSizeText.h"
#include "foundation/texts/Texts.h"
#include "framework/errors/Exception.h"
#include "framework/tasks/Timers.h"
#include "hub/client/ApiException.h"
#include "packages/hotreload/HotReloadStatusModel.h"
#include "platform/http/HttpExceptions.h"
#include "screens/packages/PackageViews.h"
#include "screens/packages/download/DownloadViewModel.h"
#include "screens/packages/download/ProgressUtils.h"
#include "screens/packages/error/DownloadErrorViewModel.h"
#include "screens/packages/hotreload/HotReloadStatusViewModel.h"
#include "screens/packages/prompt/PreDownloadPromptViewModel.h"
#include "support/core/Await.h"
#include "support/core/ManualTimers.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

using namespace std::chrono_literals;

// Without custom keys the status chooses header and buttons: 503 and 204 blame the server, 401 and
// 403 offer a new sign-in instead of a retry, and the others offer a retry. A backup adds Continue
// and, for 403 and 500, turns "Initialisation Failed" into "Update Failed". With a custom title or
// text the status no longer brings buttons: only the flags and the backup do, so the last row, a
// 503 with just a custom title, has none.
TEST(DownloadErrorViewModel, ChoosesTextsAndButtonsByStatusAndBackup) {
    struct Case {
        PackageError Error;
        QString Header;
        QString DescriptionStart;
        QString Buttons;
    };
    // The names are always joined in the order close, retry, continue, relogin, so the expected
    // strings must keep to it. No button at all gives an empty string.
    const auto buttons = [](const DownloadErrorViewModel::Content& content) {
        QStringList shown;
        for (const auto& [on, name] : {std::pair{content.CloseApp, "close"}, std::pair{content.Retry, "retry"},
                                       std::pair{content.Continue, "continue"}, std::pair{content.Relogin, "relogin"}})
            if (on)
                shown << QString::fromLatin1(name);
        return shown.join(u' ');
    };
    for (const Case& each : std::initializer_list<Case>{
             {{.Status = 503, .BackupAvailable = true},
              "The server cannot process requests right now",
              "You can either retry the update later",
              "retry continue"},
             {{.Status = 204},
              "The server cannot process requests right now",
              "Please retry the initialization later",
              "retry"},
             {{.Status = 401},
              "Initialisation Failed",
              "Initialisation failed.\r\n\r\nYou can try again. You cannot "
              "use the application until the initialisation is done.",
              "relogin"},
             {{.Status = 403, .BackupAvailable = true},
              "Update Failed",
              "You can either retry the update or",
              "continue relogin"},
             {{.Status = 200},
              "Initialisation Failed",
              "Initialisation failed.\r\n\r\nYou can try again. You cannot "
              "use the application until initialisation is complete.",
              "retry"},
             {{.Status = 500, .BackupAvailable = true},
              "Update Failed",
              "You can either retry the update or",
              "retry continue"},
             {{.CustomTextKey = "DownloadFailed_Error_NotLoggedIn", .Relogin = true},
              "Initialisation Failed",
              "Something went wrong after processing login information.",
              "relogin"},
             {{.BackupAvailable = true,
               .CustomTitleKey = "App_Update_Required",
               .CustomTextKey = "DownloadFailed_Error_UpdateNeeded_WithBackup",
               .CloseApp = true},
              "App Update Required",
              "A content update is available.",
              "close continue"},
             {{.Status = 503, .CustomTitleKey = "App_Update_Required"},
              "App Update Required",
              "Initialisation failed.\r\n\r\nYou can try again. You cannot use the application until initialisation",
              ""},
         }) {
        // Rows without a status are traced with 0.
        SCOPED_TRACE(each.Header.toStdString() + " " + std::to_string(each.Error.Status.value_or(0)));
        const DownloadErrorViewModel::Content content = DownloadErrorViewModel::ContentFor(each.Error);
        EXPECT_EQ(content.Header, each.Header);
        // Only the start is compared, so it has to be long enough to tell similar texts apart.
        // Those for 401 and 200 differ only near the end of what is given here: "the
        // initialisation is done" against "initialisation is complete".
        EXPECT_TRUE(content.Description.startsWith(each.DescriptionStart)) << content.Description.toStdString();
        EXPECT_EQ(buttons(content), each.Buttons);
    }
}

TEST(DownloadErrorViewModel, NamesTheCauseAndAnUntrustedRootAsTheSignInDoes) {
    // The certificate's exception is the inner one, so the content has to look beneath the failed
    // request to find it.
    const auto refused = std::make_exception_ptr(HttpRequestException(
        u"The request failed."_s, std::make_exception_ptr(SslCertificateException(u"Tambrel Test Root"_s))));
    const DownloadErrorViewModel::Content certificate =
        DownloadErrorViewModel::ContentFor({.Status = 403, .Failure = refused});
    EXPECT_EQ(certificate.Header, "Initialisation Failed");
    // The certificate's text takes the place of the one that status 403 would bring. It already
    // names the root, which is why the cause stays empty below.
    EXPECT_EQ(certificate.Description, Texts::General("SslPolicyErrors", u"Tambrel Test Root"_s));
    EXPECT_TRUE(certificate.Description.endsWith("Name of the untrusted root certificate: Tambrel Test Root"));
    EXPECT_TRUE(certificate.Cause.isEmpty());

    const DownloadErrorViewModel::Content other = DownloadErrorViewModel::ContentFor(
        {.Status = 500, .Failure = std::make_exception_ptr(IOException(u"The disk is full."_s))});
    EXPECT_EQ(other.Cause, "Cause: The disk is full.");
    // Nested messages are joined from the outside in. The outer one loses its full stop to the
    // colon: "Failed to set up database." becomes "Failed to set up database: database or disk is
    // full".
    const DownloadErrorViewModel::Content nested = DownloadErrorViewModel::ContentFor(
        {.Status = 200,
         .Failure = std::make_exception_ptr(IOException(
             u"Failed to set up database."_s, std::make_exception_ptr(IOException(u"database or disk is full"_s))))});
    EXPECT_EQ(nested.Cause, "Cause: Failed to set up database: database or disk is full");
    // Without a failure there is no cause, whatever the status.
    EXPECT_TRUE(DownloadErrorViewModel::ContentFor({.Status = 500}).Cause.isEmpty());

    // The message ends where the server's answer would stand. The exception's own status fills the
    // gap, 500 here, and not the 200 of the package error around it.
    const auto unanswered = std::make_exception_ptr(ApiException(500, u"Error calling QueryHubData: "_s));
    EXPECT_EQ(DownloadErrorViewModel::ContentFor({.Status = 200, .Failure = unanswered}).Cause,
              "Cause: Error calling QueryHubData: 500 Internal Server Error");
    // Here an answer follows the colon, so it is kept as it came and no status is added.
    const auto answered = std::make_exception_ptr(ApiException(502, u"Error calling QueryHubData: <html>"_s));
    EXPECT_EQ(DownloadErrorViewModel::ContentFor({.Status = 200, .Failure = answered}).Cause,
              "Cause: Error calling QueryHubData: <html>");

    // A long cause is cut before a whole character.
    const auto wordy = std::make_exception_ptr(IOException(QString(398, u'x') + u"\U0001F600 and more"_s));
    // The emoji takes two UTF-16 units, the 399th and 400th. It goes as a whole and the ellipsis
    // follows the 398 letters, which makes 399 units; cutting between the two would leave half a
    // character.
    EXPECT_EQ(DownloadErrorViewModel::ContentFor({.Status = 500, .Failure = wordy}).Cause,
              Texts::General(u"DownloadFailed_Cause"_s, QString(398, u'x') + u'…'));
}

// The retry hands out a task that stays open until the test completes it, which keeps the command
// busy for as long as the test needs.
TEST(DownloadErrorViewModel, RunsItsActionsOneAtATime) {
    TaskCompletionSource<> retrying;
    int retries = 0;
    int relogins = 0;
    const auto model =
        Make<DownloadErrorViewModel>(PackageError{.Status = 500}, PackageErrorActions{.Retry =
                                                                                          [&] {
                                                                                              ++retries;
                                                                                              return retrying.GetTask();
                                                                                          },
                                                                                      .Relogin = [&] { ++relogins; }});
    model->RetryCommand()->Execute({});
    // The first retry is still running, so this press is dropped and not saved up for later: the
    // count is 2, not 3, after the next one.
    model->RetryCommand()->Execute({});
    EXPECT_EQ(retries, 1);
    retrying.SetCompleted();
    // The command becomes free again in queued work, so completing the task is not enough by
    // itself.
    RunQueuedWork();
    // The source is already completed, so this retry gets a finished task and holds nothing up.
    model->RetryCommand()->Execute({});
    EXPECT_EQ(retries, 2);
    model->ReLoginCommand()->Execute({});
    // No action given: the button does nothing.
    model->ContinueCommand()->Execute({});
    EXPECT_EQ(relogins, 1);
    // The report writes the status by its name, not as the number 500, and puts a fixed sentence
    // where there is no exception.
    EXPECT_EQ(model->ReportDetails().value(u"Status"_s), "InternalServerError");
    EXPECT_EQ(model->ReportDetails().value(u"Exception"_s), "No stack trace available");

    // Neither a status nor an action is needed for the report to carry the failure's message.
    const auto failed = Make<DownloadErrorViewModel>(
        PackageError{.Failure = std::make_exception_ptr(IOException(u"The archive is cut short."_s))},
        PackageErrorActions{});
    EXPECT_TRUE(failed->ReportDetails().value(u"Exception"_s).toString().contains(u"The archive is cut short."_s));
}

// Each unit is 1000 of the one before, with at most two decimals and no trailing zeros. So 1234567
// becomes 1.23 MB, and 1999999999, which is 1.999999999 GB, rounds up to 2 GB. An unknown size is
// written as "0 b", with a small b.
TEST(ByteSizeText, WritesTheSizeInDecimalUnits) {
    for (const auto& [size, text] :
         std::initializer_list<std::pair<std::optional<qint64>, QString>>{{std::nullopt, "0 b"},
                                                                          {999, "999 B"},
                                                                          {1000, "1 KB"},
                                                                          {1234567, "1.23 MB"},
                                                                          {2500000, "2.5 MB"},
                                                                          {1999999999, "2 GB"},
                                                                          {3 * qint64(1e15), "3 PB"}})
        EXPECT_EQ(ByteSizeText(size), text) << size.value_or(-1);
    // The language is shared by the whole process, so it is kept here and put back below.
    // Otherwise the prompt's English text and later tests would meet German.
    const Culture english = Texts::Language();
    Texts::SetLanguage(Culture::Find(u"de-DE"_s).value());
    // The decimal sign follows the language, while the unit stays the same.
    EXPECT_EQ(ByteSizeText(2500000), u"2,5 MB");
    Texts::SetLanguage(english);
    EXPECT_EQ(Make<PreDownloadPromptViewModel>(1234567, [] { return Task<>(); })->Text(),
              u"To adopt the app to your companies needs, a configuration package 1.23 MB must be downloaded.");
}

// Each test gets a fresh fixture, so no download page is left open from the one before. The timers
// are declared first so that they are in place before the views and outlast them.
class DownloadViewModelTest : public testing::Test {
protected:
    ManualTimers timers;
    PackageViews views;
    const AuthenticationUser user{.FirstName = u"Maya"_s,
                                  .DescriptionOfSelectedAuthenticationEnvironment = u"Metro Region"_s};
};

TEST_F(DownloadViewModelTest, GreetsThenChangesItsLineAndOffersAReportAfterAMinute) {
    const auto view = std::dynamic_pointer_cast<DownloadViewModel>(views.DownloadView(user));
    // Queued work runs first so that a waiting change of text can begin its fade; only then can
    // the timers carry the fade to its end. Each call therefore also moves the clock on by two
    // fade times.
    const auto text = [&] {
        RunQueuedWork();
        timers.Advance(LabelFaderViewModel::FadeTime * 2);
        return view->Label()->Text();
    };
    EXPECT_EQ(view->EnvironmentName(), u"Metro Region");
    EXPECT_EQ(text(), u"Hello Maya, I'm your assistant.\nJust a moment, I'm adopting the app to your company's needs.");
    timers.Advance(10s);
    EXPECT_EQ(text(), u"Downloading data");
    EXPECT_EQ(DownloadViewModel::Messages().size(), DownloadViewModel::MinimumMessageCount);
    // With the 10 seconds above this makes 50, plus four fade times from the two readings, which
    // is still short of the minute. The 10 seconds that follow complete it.
    timers.Advance(40s);
    EXPECT_FALSE(view->ShowDiagnosticReport());
    timers.Advance(10s);
    EXPECT_TRUE(view->ShowDiagnosticReport());
    // Asked again while it shows, it is the same page.
    EXPECT_EQ(views.DownloadView(user), view);

    // Making an error page closes the open download page, even though the result is not used here.
    // The report offer goes with it, and the next request gets a new page instead of the closed
    // one.
    views.ErrorView({}, {});
    EXPECT_FALSE(view->ShowDiagnosticReport());
    EXPECT_TRUE(view->IsClosed());
    EXPECT_NE(views.DownloadView(user), view);
}

TEST_F(DownloadViewModelTest, AClosedPageOffersNoReport) {
    const auto view = std::dynamic_pointer_cast<DownloadViewModel>(views.DownloadView(user));
    timers.Advance(30s);
    // Half of the minute has passed, so the report is still to come when the page closes.
    view->NotifyClosed();
    timers.Advance(200s);
    EXPECT_FALSE(view->ShowDiagnosticReport());
    // The timers must be gone altogether, the label's included, and not just run without effect.
    EXPECT_TRUE(Timers::Current()->DueTimes().empty());
}

TEST(ProgressUtils, ScalesFromTheDisplayToTheDrawingArea) {
    // The density of 2 is there to show that it plays no part: 1920 pixels would be 960 units, yet
    // they have to count as the full width.
    const auto device = std::make_shared<DeviceConfiguration>(
        DeviceConfiguration::Options{.Display = {.Width = 1920, .Height = 1080, .Density = 2}});
    ProgressUtils scale(device);
    // In physical pixels, not in units: the display's own width gives the area's.
    EXPECT_FLOAT_EQ(scale.GetFactoredWidth(1920), 1.0F);
    // Until SetDevice is called the area is 1 by 1, so the results are plain fractions: 540 of
    // 1080 is 0.5.
    EXPECT_FLOAT_EQ(scale.GetFactoredHeight(540), 0.5F);
    // The height comes first and the width second. So 960 of 1920 pixels is half of 180, which is
    // 90, and the full 1080 gives 360.
    scale.SetDevice(360, 180);
    EXPECT_FLOAT_EQ(scale.GetFactoredWidth(960), 90.0F);
    EXPECT_FLOAT_EQ(scale.GetFactoredHeight(1080), 360.0F);
}

// The bar is made once and then read again after each message to the model, so it has to pass
// changes on and not keep a copy from its start.
TEST(HotReloadStatusViewModel, MirrorsTheModelAndHidesForGood) {
    const auto model = Make<HotReloadStatusModel>();
    // The factory returns a base type, and the cast gives null if it made something else; the
    // assertion stops the test before that is used.
    const auto bar = std::dynamic_pointer_cast<HotReloadStatusViewModel>(PackageViews::HotReloadStatusBar(model));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->Status(), u"Idle");
    EXPECT_TRUE(bar->HasDisclaimer());
    EXPECT_FALSE(bar->HasProgress());
    EXPECT_EQ(bar->Progress(), 0);
    model->Apply(u"status:check"_s);
    EXPECT_FALSE(bar->HasDisclaimer());
    EXPECT_EQ(bar->Disclaimer(), u"");
    // Zero percent counts as progress. The value alone cannot show this, since it is also 0 when
    // there is none, so HasProgress has to be asked.
    model->Apply(u"log:[WDS] 0% - [x] starting"_s);
    EXPECT_TRUE(bar->HasProgress());

    // Closing reaches the model, so the factory gives no bar for it any more, and a later status
    // does not bring it back. A null model gets no bar either.
    bar->CloseCommand()->Execute({});
    EXPECT_EQ(PackageViews::HotReloadStatusBar(model), nullptr);
    model->Apply(u"status:idle"_s);
    EXPECT_EQ(PackageViews::HotReloadStatusBar(model), nullptr);
    EXPECT_EQ(PackageViews::HotReloadStatusBar(nullptr), nullptr);
}

} // namespace
} // namespace Korvid
