#include "platform/instance/SingleInstance.h"

#include "platform/TestFolder.h"
#include "support/core/Await.h"
#include "support/logging/LogCapture.h"

#include <QFile>

#include <gmock/gmock.h>

#include <future>

namespace Korvid {
namespace {

/// A runtime folder of the test's own, for the socket.
class OneProcessPerFolder : public testing::Test {
protected:
    explicit OneProcessPerFolder(const QString& runtimeName = u"runtime"_s) : runtime_(folders_(runtimeName)) {
        FileSystem::CreateDirectories(runtime_);
        QFile::setPermissions(runtime_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        FileSystem::CreateDirectories(folders_(u"data"_s));
        qputenv("XDG_RUNTIME_DIR", runtime_.toUtf8());
    }
    ~OneProcessPerFolder() override { qputenv("XDG_RUNTIME_DIR", previous_); }

    /// Hands the link over from another thread, as a later process would, while this one answers.
    bool HandOver(const SingleInstance& later, const QString& link) {
        auto handed = std::async(std::launch::async, [&] { return later.HandOver(link, std::chrono::seconds(5)); });
        WaitUntil([&] { return handed.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        return handed.get();
    }

    const QByteArray previous_ = qgetenv("XDG_RUNTIME_DIR");
    const TestFolder folders_;
    const QString runtime_;
};

TEST_F(OneProcessPerFolder, ALaterStartHandsItsLinkToTheFirst) {
    SingleInstance first(folders_(u"data"_s));
    QStringList links;
    const Subscription receiving = first.Activated.Subscribe([&](const QString& link) { links << link; });
    const SingleInstance later(folders_(u"data"_s));
    ASSERT_TRUE(first.IsPrimary());
    EXPECT_FALSE(later.IsPrimary());

    EXPECT_TRUE(HandOver(later, u"tambrel://page?id=7\nsecond line"_s));
    EXPECT_TRUE(HandOver(later, {}));

    EXPECT_EQ(links, (QStringList{u"tambrel://page?id=7second line"_s, QString()}));
}

/// A runtime folder whose path is too long for a socket's.
class OneProcessPerFolderWithoutSocket : public OneProcessPerFolder {
protected:
    OneProcessPerFolderWithoutSocket() : OneProcessPerFolder(QString(120, u'r')) {}
};

TEST_F(OneProcessPerFolderWithoutSocket, TheFirstStartStillServesTheFolder) {
    const LogCapture log;
    const SingleInstance first(folders_(u"data"_s));
    const SingleInstance later(folders_(u"data"_s));

    EXPECT_TRUE(first.IsPrimary()) << "It holds the folder, though a later start cannot reach it.";
    EXPECT_TRUE(log.Contains(LogLevel::Warn, u"A later start cannot reach this one"_s)) << log.Text().toStdString();
    EXPECT_FALSE(later.IsPrimary());
    EXPECT_FALSE(later.HandOver({}, std::chrono::milliseconds(200)));
}

} // namespace
} // namespace Korvid
