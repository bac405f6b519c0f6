/*
 * Checks which errors are blamed on the application's close and which exceptions are thrown
 * because of it. The same errors are judged before Begin and after it, so the flag that Begin and
 * End switch is what decides.
 */
#include "framework/tasks/ApplicationClosing.h"

#include "framework/errors/Exception.h"
#include "support/core/ExpectThrows.h"

#include <QScopeGuard>

namespace Quillmark {
namespace {

// Puts the error one level down, since during a close IsEndedByClose has to look at inner
// exceptions too.
std::exception_ptr Wrapped(std::exception_ptr inner) {
    return std::make_exception_ptr(IOException("The page could not be read.", std::move(inner)));
}

TEST(ApplicationClosing, OnlyWhatIsGoneOrCancelledDuringTheCloseIsTheClosesDoing) {
    const auto gone = std::make_exception_ptr(ObjectDisposedException("gone"));
    const auto cancelled = std::make_exception_ptr(OperationCanceledException());
    const auto broken = std::make_exception_ptr(IOException("The disk is full."));

    for (const auto& error : {gone, cancelled, Wrapped(gone), broken})
        EXPECT_FALSE(ApplicationClosing::IsEndedByClose(error));
    EXPECT_THROWS(ApplicationClosing::ThrowMissing(u"There is no shell."_s), InvalidOperationException,
                  "There is no shell.");
    EXPECT_NO_THROW(ApplicationClosing::ThrowIfClosing(broken));

    ApplicationClosing::Begin();
    // The closing state is shared by the whole process, so the guard ends it even if a line below
    // throws; a later test would otherwise start inside a close.
    const auto ended = qScopeGuard([] { ApplicationClosing::End(); });
    for (const auto& error : {gone, cancelled, Wrapped(gone), Wrapped(cancelled)})
        EXPECT_TRUE(ApplicationClosing::IsEndedByClose(error));
    EXPECT_FALSE(ApplicationClosing::IsEndedByClose(broken));
    EXPECT_FALSE(ApplicationClosing::IsEndedByClose(nullptr));
    EXPECT_THROWS(ApplicationClosing::ThrowMissing(u"There is no shell."_s), ObjectDisposedException,
                  "There is no shell.");
    // The catch is written out because the cancellation has to carry the very exception_ptr that
    // was passed in.
    try {
        ApplicationClosing::ThrowIfClosing(broken);
        ADD_FAILURE() << "nothing thrown";
    } catch (const OperationCanceledException& error) {
        EXPECT_EQ(error.InnerException(), broken);
    }
}

} // namespace
} // namespace Quillmark
