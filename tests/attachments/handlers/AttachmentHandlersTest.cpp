#include "attachments/handlers/AttachmentHandlers.h"

#include "attachments/handlers/HandlerFixture.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/logging/LogCapture.h"

#include <thread>

namespace Korvid {
namespace {

class HandlerMap : public HandlerFixture {
protected:
    HandlerMap() { Await(Map.AddAttachmentHandlerAsync(u"a1"_s, A1)); }

    AttachmentHandlers Map;
    std::shared_ptr<AttachmentHandler> A1 = NewHandler(u"a1"_s, Status::Pending);
};

TEST_F(HandlerMap, FindsAHandlerByItsUidOrByTheNameOrPathOfItsFile) {
    for (const QString& key : {u"a1"_s, u"a1.pdf"_s, AttachmentPath(u"a1.pdf"_s)})
        EXPECT_EQ(Await(Map.GetAttachmentHandlerAsync(key)), A1) << key.toStdString();
    EXPECT_EQ(Map.GetAttachmentHandler(u"a1.pdf"_s), A1);
    EXPECT_EQ(Map.GetAttachmentHandler(u"a2"_s), nullptr);
    const auto dotted = NewHandler(u"v2.1"_s, Status::Pending);
    Await(Map.AddAttachmentHandlerAsync(u"v2.1"_s, dotted));
    for (const QString& key : {u"v2.1"_s, u"v2.1.pdf"_s, AttachmentPath(u"v2.1.pdf"_s)})
        EXPECT_EQ(Map.GetAttachmentHandler(key), dotted) << "a uid with a dot of its own, by " << key.toStdString();
    Await(Map.RemoveAttachmentHandlerAsync(u"v2.1"_s));
    EXPECT_EQ(Map.GetAttachmentHandler({}), nullptr);

    EXPECT_TRUE(Map.ContainsAttachmentHandler(u"a1"_s));
    EXPECT_FALSE(Map.ContainsAttachmentHandler(u"a1.pdf"_s));
    Await(Map.RemoveAttachmentHandlerAsync(u"a1.pdf"_s));
    EXPECT_EQ(Map.Count(), 1);
    Await(Map.RemoveAttachmentHandlerAsync(u"a1"_s));
    EXPECT_EQ(Map.Count(), 0);
}

TEST_F(HandlerMap, KeepsTheFirstHandlerOfAUidAndRefusesNone) {
    Await(Map.AddAttachmentHandlerAsync(u"a1"_s, NewHandler(u"a1"_s, Status::Finished)));
    EXPECT_EQ(Map.GetAttachmentHandler(u"a1"_s), A1);

    EXPECT_THROWS(Await(Map.AddAttachmentHandlerAsync({}, A1)), ArgumentException, "DbC: argument uid may not be null");
}

TEST_F(HandlerMap, AnswersForEachUidInOrderAndLogsTheUnknownOne) {
    const auto b = NewHandler(u"b"_s, Status::Remote);
    Await(Map.AddAttachmentHandlerAsync(u"b"_s, b));
    const LogCapture log(LogLevel::Warn);

    const auto handlers = Await(Map.GetAttachmentHandlersAsync({u"b"_s, u"x"_s, u"a1"_s}));

    EXPECT_EQ(handlers, (std::vector<std::shared_ptr<AttachmentHandler>>{b, nullptr, A1}));
    EXPECT_EQ(log.Messages(), QStringList{u"Attachment handler for x was not found."_s});
}

TEST_F(HandlerMap, AChangeInSeveralStepsIsNotInterleavedAndAFailureFreesTheMap) {
    const TaskCompletionSource<> copying;
    const Task<> change = Map.ExecuteSynchronizedAsync([&](AttachmentHandlers::Map& map) {
        map.remove(u"a1"_s);
        return copying.GetTask();
    });
    const Task<> added = Map.AddAttachmentHandlerAsync(u"a1"_s, NewHandler(u"a1"_s, Status::Finished));
    const Task<std::shared_ptr<AttachmentHandler>> read = Map.GetAttachmentHandlerAsync(u"a1"_s);
    RunQueuedWork();
    EXPECT_FALSE(added.IsCompleted());
    EXPECT_FALSE(read.IsCompleted());

    copying.SetException(std::make_exception_ptr(IOException(u"disk full"_s)));
    EXPECT_THROWS(Await(change), IOException, "disk full");
    Await(added);
    EXPECT_EQ(Await(read)->Status(), Status::Finished);
}

using HandlerMapDeathTest = HandlerMap;

TEST_F(HandlerMapDeathTest, IsReadOnTheUiThreadOnly) {
    EXPECT_DEATH(std::thread([&] { Map.ContainsAttachmentHandler(u"a1"_s); }).join(), "outside its own thread");
}

} // namespace
} // namespace Korvid
