/*
 * Throws in a queued handler and checks that the exception is logged while the event loop goes on.
 */
#include "foundation/logging/Logger.h"
#include "support/core/Await.h"
#include "support/logging/LogCapture.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

TEST(GuardedApplication, AThrowingHandlerIsLoggedAndLaterEventsArrive) {
    const LogCapture log;
    Logger::SetMarkUnhandledExceptionsAsHandled(true);
    bool wentOn = false;
    QMetaObject::invokeMethod(qApp, [] { throw IOException("from a slot"); }, Qt::QueuedConnection);
    // Queued calls to one object run in the order of posting, so this one comes after the throw.
    QMetaObject::invokeMethod(qApp, [&] { wentOn = true; }, Qt::QueuedConnection);

    WaitUntil([&] { return wentOn; });

    EXPECT_TRUE(log.Contains(LogLevel::Fatal, "from a slot"));
}

} // namespace
} // namespace Korvid
