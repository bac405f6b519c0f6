/*
 * Launches two jobs twice through BackgroundServiceProvider and checks the tokens and
 * notifications that result. The provider hands its jobs a notification provider and a
 * cancellation token; a job's progress passes through the former and ends up in the recorder as
 * system notification content. Destroying the provider cancels the token.
 */
#include "platform/background/BackgroundServiceProvider.h"

#include "platform/notifications/INotificationProvider.h"
#include "support/core/Await.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

/// Reports its progress once and then runs until it is cancelled.
class ProgressJob final : public IBackgroundTask {
public:
    Task<> RunTaskAsync(std::shared_ptr<IBackgroundTaskNotificationProvider> notifications,
                        CancellationToken token) override {
        // A later launch overwrites this, so a test that needs the earlier token has to copy it
        // first.
        Token = token;
        co_await notifications->ShowOrUpdateNotificationAsync("icon", "ticker", "Upload", "3 of 7", "photos");
    }

    CancellationToken Token;
};

class RecordingNotifications final : public INotificationProvider {
public:
    Task<std::shared_ptr<ISystemNotification>> ShowSystemNotificationAsync(SystemNotificationContent content) override {
        Shown.push_back(std::move(content));
        // The task is already completed and holds no notification, so a job does not have to wait
        // here.
        return TaskFromResult(std::shared_ptr<ISystemNotification>());
    }
    void DisposeNotification(qint32) override {}
    void DisposeNotification(const QString&) override {}
    Task<> HandleNotificationButtonClickAsync(QString, std::shared_ptr<IReattachedSystemNotification>,
                                              QString) override {
        return {};
    }

    std::vector<SystemNotificationContent> Shown;
};

TEST(BackgroundServices, JobsRunUnderOneCancellationThatEndsWithTheProviderAndShowTheirProgress) {
    const auto jobs =
        std::vector<std::shared_ptr<ProgressJob>>{std::make_shared<ProgressJob>(), std::make_shared<ProgressJob>()};
    const auto notifications = std::make_shared<RecordingNotifications>();
    // A vector of job pointers does not convert to one of interface pointers, so it is built from
    // the range. Both vectors share the same jobs, which lets the test read their tokens later.
    auto provider = std::make_shared<BackgroundServiceProvider>(
        std::vector<std::shared_ptr<IBackgroundTask>>(jobs.begin(), jobs.end()), notifications);

    provider->Launch();
    const CancellationToken first = jobs[0]->Token;
    provider->Launch();

    // Two jobs in two launches make four reports. They are there when Launch returns, without any
    // waiting.
    ASSERT_EQ(notifications->Shown.size(), 4u);
    EXPECT_EQ(notifications->Shown[0].Title, "Upload");
    EXPECT_EQ(notifications->Shown[0].Text, "3 of 7");
    EXPECT_EQ(notifications->Shown[0].SubText, "photos");
    EXPECT_FALSE(notifications->Shown[0].Id.has_value()) << "Each report is a notification of its own.";
    EXPECT_FALSE(first.IsCancellationRequested()) << "A second launch leaves the first jobs their token.";

    // The test still holds the jobs, so their tokens can be read after the provider has gone.
    provider.reset();

    EXPECT_TRUE(jobs[0]->Token.IsCancellationRequested());
    EXPECT_TRUE(jobs[1]->Token.IsCancellationRequested());
}

} // namespace
} // namespace Korvid
