#pragma once

#include "foundation/logging/Log.h"
#include "foundation/services/ComponentProvider.h"
#include "foundation/telemetry/IDiagnosticReportDialogProvider.h"
#include "screens/dashboard/DashboardInShellFixture.h"
#include "screens/feedback/FeedbackProvider.h"
#include "screens/feedback/LoggerSettings.h"

namespace Korvid {

/// The shell with the feedback page in its more menu, over extended logging as start-up registers it. The log level
/// and the logging settings are as they were after each test.
class FeedbackInShellFixture : public DashboardInShellFixture {
protected:
    explicit FeedbackInShellFixture(const TestWindowOptions& options = {.Size = {1280, 800}})
        : DashboardInShellFixture(options) {}
    ~FeedbackInShellFixture() {
        Service::LoggerSettings.Reset();
        Log::SetMinLogLevel(level_);
    }

    /// Until the dashboard greets, with `reports` opening the report page and `logging` started.
    void ShowShellWithFeedback(std::shared_ptr<IDiagnosticReportDialogProvider> reports, LoggerSettings& logging) {
        repository.AddInstance<IDiagnosticReportDialogProvider>(std::move(reports));
        repository.AddInstance<IMainMenuProvider>(feedback);
        navigation->RegisterMainViewContentProvider(feedback);
        Await(logging.NotifyApplicationStartupFinishedAsync());
        ShowShell({feedback});
        Await(dashboard->ShowDialogAsync());
        WaitUntil([&] { return window.IsShown("greeting"); });
    }

    void OpenFeedback() {
        OpenMoreMenu();
        window.Click("feedback");
        WaitUntil([&] { return window.IsShown("ExtendedLogSwitch"); });
    }

    ScopedService components{Service::ComponentProvider, std::make_shared<ComponentProvider>(repository)};
    std::shared_ptr<FeedbackProvider> feedback = std::make_shared<FeedbackProvider>();

private:
    const LogLevel level_ = Log::MinLogLevel();
};

} // namespace Korvid
