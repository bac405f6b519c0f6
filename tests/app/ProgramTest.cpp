#include "support/core/Await.h"
#include "support/core/TestPaths.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The real executable with a home of its own.
class Program : public testing::Test {
protected:
    ~Program() override {
        client_.kill();
        client_.waitForFinished();
    }

    void Start(const QByteArray& installation) {
        QDir(home_.path()).mkpath("config/tambrel");
        QFile file(home_.filePath("config/tambrel/installation.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(installation) > 0 && file.flush());

        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", home_.filePath("config"));
        environment.insert("XDG_DATA_HOME", home_.filePath("data"));
        environment.insert("XDG_CACHE_HOME", home_.filePath("cache"));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("QT_QUICK_BACKEND", "software");
        client_.setProcessEnvironment(environment);
        client_.start(BuildPath("bin/tambrel"), {});
    }

    std::string LogText() const {
        QFile file(home_.filePath("data/tambrel/logs/log.txt"));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "";
    }

    QTemporaryDir home_;
    QProcess client_;
};

TEST_F(Program, StartsItsViewAndItsLogInAPrivateFolder) {
    Start(R"({"formFactor": "phone"})");

    WaitUntil([&] { return LogText().find("Application resumed") != std::string::npos; });

    EXPECT_EQ(client_.state(), QProcess::Running);
    EXPECT_THAT(LogText(), Not(HasSubstr(".qml")));
    EXPECT_FALSE(QFile::permissions(home_.filePath("data/tambrel")) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(Program, ABadSettingEndsItWithTheFileAndTheKey) {
    Start(R"({"formFactor": "watch"})");

    ASSERT_TRUE(client_.waitForFinished());

    EXPECT_EQ(client_.exitCode(), 1);
    const auto namesBoth = testing::AllOf(HasSubstr("tambrel/installation.json"), HasSubstr("formFactor"));
    EXPECT_THAT(client_.readAllStandardError().toStdString(), namesBoth);
    EXPECT_THAT(LogText(), namesBoth);
}

} // namespace
} // namespace Korvid
