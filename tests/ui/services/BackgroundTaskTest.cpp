/*
 * Drives long running background tasks through a ViewServices whose sleep inhibitor answers as the
 * test tells it. A declaration asks the inhibitor for an extension, and the outcome is read in
 * three places: the count of extensions held, the results passed to the owner's callback, and the
 * lines in the log. Task numbers run on from one task to the next, so a test takes the next number
 * before it declares anything and compares the lines relative to it.
 */
#include "ui/services/background/BackgroundTask.h"

#include "support/core/Await.h"
#include "support/logging/LogCapture.h"
#include "ui/services/FakeDialogs.h"
#include "ui/services/views/ViewServices.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

/// Answers as told, and lets the test revoke what it granted.
class FakeInhibitor : public ISleepInhibitor {
public:
    enum class Answer { Grant, Deny, Absent };

    Task<std::optional<Subscription>> InhibitAsync(QString why, std::function<void()> revoked) override {
        // Noted before the answer is chosen, so a refused or failed request leaves its reason here
        // too.
        Reasons << why;
        if (Given == Answer::Absent)
            throw NotSupportedException(u"no login manager"_s);
        if (Given == Answer::Deny)
            co_return std::nullopt;
        Revoke = std::move(revoked);
        // Raised before the revocation below can run. Only the action of the returned Subscription
        // lowers it again, so after an early revocation it gets back to 0 only if the caller also
        // drops a grant that arrives too late.
        ++Held;
        // The system may announce its sleep before its answer to the request arrives.
        if (RevokeWhileAnswering)
            Revoke();
        // The action holds a bare pointer to this inhibitor, which must therefore outlive each
        // subscription. Handles that are locals of a test go before the fixture's members do.
        co_return Subscription([this] { --Held; });
    }

    Answer Given = Answer::Grant;
    bool RevokeWhileAnswering = false;
    QStringList Reasons;
    // Empty until the first grant, and calling it then would throw. Each further grant replaces
    // it, so it revokes the latest one only.
    std::function<void()> Revoke;
    int Held = 0;
};

class BackgroundTaskTest : public testing::Test {
protected:
    Subscription Declare() {
        return Await(views_->DeclareLongRunningBackgroundTaskAsync(
            [this](ExpirationActionResult result) { expirations_.push_back(result); }));
    }

    /// The lines of the tasks, with their numbers as "n" and "n+1".
    QStringList Lines(qint64 number) const {
        QStringList lines;
        for (QString line : log_.Messages(LogLevel::Info)) {
            // Other lines of the log would break the exact comparison of the lists.
            if (line.contains(u"ExtendedExecution"_s) || line.contains(u"Long running"_s)) {
                // With number 7, "(7)" becomes "(n)" and "(8)" becomes "(n+1)". The brackets
                // belong to the pattern, so the 7 within "(17)" is left alone.
                lines << line.replace(u"(%1)"_s.arg(number), u"(n)"_s).replace(u"(%1)"_s.arg(number + 1), u"(n+1)"_s);
            }
        }
        return lines;
    }

    // The temporary task uses up a number itself, and the next one declared gets the number after
    // it. A second call before the declaration would shift the numbers by one.
    static qint64 NextNumber() { return BackgroundTask(nullptr, nullptr).Number() + 1; }

    std::shared_ptr<FakeInhibitor> inhibitor_ = std::make_shared<FakeInhibitor>();
    std::shared_ptr<ViewServices> views_ = std::make_shared<ViewServices>(
        nullptr, std::make_shared<FakeDialogs>(), nullptr, ViewServices::Options{.SleepInhibitor = inhibitor_});
    std::vector<ExpirationActionResult> expirations_;
    LogCapture log_;
};

TEST_F(BackgroundTaskTest, AGrantedExtensionIsHeldUntilTheHandleGoesAndEachTaskHasTheNextNumber) {
    const qint64 number = NextNumber();
    Subscription first = Declare();
    Subscription second = Declare();
    // Each declaration holds an extension of its own, even with the same reason.
    EXPECT_EQ(inhibitor_->Held, 2);
    EXPECT_EQ(inhibitor_->Reasons, (QStringList{u"Background Task"_s, u"Background Task"_s}));
    first.Reset();
    EXPECT_EQ(inhibitor_->Held, 1);
    // The second handle still lives here, so only the first task has an ending line.
    EXPECT_EQ(Lines(number),
              (QStringList{u"ExtendedExecution was granted by OS (n)"_s, u"Long running task is starting"_s,
                           u"ExtendedExecution was granted by OS (n+1)"_s, u"Long running task is starting"_s,
                           u"ExtendedExecution ended by app (n)"_s}));
    // An end that the app asked for is no expiration.
    EXPECT_TRUE(expirations_.empty());
}

TEST_F(BackgroundTaskTest, ARevocationTellsTheOwnerAndGivesTheExtensionBackOnce) {
    for (const bool whileAnswering : {false, true}) {
        SCOPED_TRACE(whileAnswering ? "revoked before the grant arrived" : "revoked after the grant");
        log_.Clear();
        expirations_.clear();
        // When true, the revocation comes from within the request, before the caller has the
        // Subscription in hand.
        inhibitor_->RevokeWhileAnswering = whileAnswering;
        const qint64 number = NextNumber();
        Subscription handle = Declare();
        if (!whileAnswering)
            inhibitor_->Revoke();
        EXPECT_EQ(expirations_, std::vector{ExpirationActionResult::Revoked});
        // Given back at the revocation already, without waiting for the owner to drop the handle.
        EXPECT_EQ(inhibitor_->Held, 0);
        // Must add nothing: the lists below have the ending line once.
        handle.Reset();
        // The revocation is logged first, then the grant that it overtook, which is ended at once.
        // The declaration completes after that, so its line is last.
        const QStringList revokedFirst{u"ExtendedExecution was revoked by OS (n)"_s,
                                       u"ExtendedExecution was granted by OS (n)"_s,
                                       u"ExtendedExecution ended by app (n)"_s, u"Long running task is starting"_s};
        const QStringList grantedFirst{u"ExtendedExecution was granted by OS (n)"_s, u"Long running task is starting"_s,
                                       u"ExtendedExecution was revoked by OS (n)"_s,
                                       u"ExtendedExecution ended by app (n)"_s};
        EXPECT_EQ(Lines(number), whileAnswering ? revokedFirst : grantedFirst);
    }
}

TEST_F(BackgroundTaskTest, ARefusalIsToldBeforeTheHandleComesAndAMissingServiceOnlyLogged) {
    const qint64 number = NextNumber();
    inhibitor_->Given = FakeInhibitor::Answer::Deny;
    Subscription denied = Declare();
    // The callback has run by the time the handle is there.
    EXPECT_EQ(expirations_, std::vector{ExpirationActionResult::Denied});
    // Nothing was granted, so no ending line follows.
    denied.Reset();
    EXPECT_EQ(Lines(number),
              (QStringList{u"ExtendedExecution was denied by OS (n)."_s, u"Long running task is starting"_s}));
    EXPECT_TRUE(log_.Contains(LogLevel::Warn, u"ExtendedExecution was denied by OS (%1)."_s.arg(number)));

    log_.Clear();
    inhibitor_->Given = FakeInhibitor::Answer::Absent;
    Subscription absent = Declare();
    // Still the one result of the refusal above. A missing service is not reported to the owner.
    EXPECT_EQ(expirations_.size(), 1U);
    // The number was taken before the refused task, so this second one appears as n+1.
    EXPECT_EQ(Lines(number), (QStringList{u"ExtendedExecution is not available (n+1): no login manager"_s,
                                          u"Long running task is starting"_s}));

    // Without any inhibitor a declaration is only a handle.
    log_.Clear();
    const auto plain =
        std::make_shared<ViewServices>(nullptr, std::make_shared<FakeDialogs>(), nullptr, ViewServices::Options());
    Subscription nothing = Await(plain->DeclareLongRunningBackgroundTaskAsync(nullptr));
    EXPECT_TRUE(log_.Messages(LogLevel::Info).isEmpty());
}

} // namespace
} // namespace Korvid
