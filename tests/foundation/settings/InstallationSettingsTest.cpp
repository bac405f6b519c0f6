/*
 * Checks how installation settings are found, merged and validated, and that the data folder is
 * private. The fixture points the XDG variables into a temporary folder, so the real configuration
 * is neither read nor changed. Tests write their JSON files first and then call Load; the typed
 * readers do the checking, so a wrong value is reported only when its key is asked for.
 */
#include "foundation/settings/InstallationSettings.h"

#include "foundation/settings/DataFolder.h"
#include "support/core/ExpectThrows.h"

#include <QTemporaryDir>

#include <sys/stat.h>

namespace Korvid {
namespace {

class Installation : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME"}) {
            // Saved before it is overwritten. An unset variable gives a null array, which is how
            // TearDown knows to unset it again and not leave it empty.
            saved_[name] = qgetenv(name);
            qputenv(name, root_.filePath(name).toUtf8());
        }
    }

    void TearDown() override {
        for (const auto& [name, value] : saved_)
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }

    QString Write(const QString& variable, const QByteArray& json) {
        QDir(root_.path()).mkpath(variable + "/tambrel");
        QFile file(root_.filePath(variable + "/tambrel/installation.json"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
        // The file is closed and flushed as the function returns, so a later Load sees the whole
        // content.
        return file.fileName();
    }

    QTemporaryDir root_;
    // The keys are string literals, which live as long as the program, so the pointers are still
    // valid in TearDown.
    std::map<const char*, QByteArray> saved_;
};

TEST_F(Installation, TheUsersFileComesBeforeTheSystems) {
    Write("XDG_CONFIG_DIRS", R"({"auth": {"url": "https://id.example", "id": "system"}, "hosts": ["a", "b"]})");
    Write("XDG_CONFIG_HOME", R"({"auth": {"id": "user"}, "formFactor": "phone", "on": true, "size": 4096})");
    const auto settings = InstallationSettings::Load();

    // The files are merged inside objects too: "auth.id" comes from the user's file while
    // "auth.url" remains from the system's. Replacing "auth" as a whole would lose the address.
    EXPECT_EQ(settings.RequireText("auth.id"), "user");
    EXPECT_EQ(settings.RequireAddress("auth.url"), QUrl("https://id.example"));
    EXPECT_EQ(settings.TextList("hosts"), (QStringList{"a", "b"}));
    EXPECT_EQ(settings.Choice("formFactor", {"desktop", "phone"}), "phone");
    // No file sets "store", so the first choice serves as the default.
    EXPECT_EQ(settings.Choice("store", {"keyring", "file"}), "keyring");
    EXPECT_TRUE(settings.Flag("on"));
    EXPECT_EQ(settings.PositiveCount("size", 1), 4096);
    EXPECT_EQ(settings.PositiveCount("other.size", 7), 7);
    EXPECT_FALSE(settings.Text("other.id"));
}

TEST_F(Installation, ErrorsNameTheFileAndTheKey) {
    using Error = InstallationSettingException;
    const QString path = root_.filePath("XDG_CONFIG_HOME/tambrel/installation.json");
    // No file has been written yet, and the error names the user's path.
    EXPECT_THROWS(InstallationSettings::Load().RequireText("a.b"), Error, "\"a.b\" is missing in " + path);

    Write("XDG_CONFIG_HOME",
          R"({"n": 1, "empty": "", "list": ["a", 2], "url": "file:///etc", "half": 1.5, "none": 0})");
    const auto settings = InstallationSettings::Load();
    EXPECT_THROWS(settings.Text("n"), Error, "\"n\" in " + path + " must be a text");
    // "n" is a number and cannot hold "x", which is an error, unlike "other.id" above, where
    // nothing is set at all.
    EXPECT_THROWS(settings.Text("n.x"), Error, "\"n.x\" in " + path);
    EXPECT_THROWS(settings.RequireText("empty"), Error, "not empty");
    EXPECT_THROWS(settings.TextList("list"), Error, "a list of texts");
    EXPECT_THROWS(settings.Address("url"), Error, "an http or https address");
    EXPECT_THROWS(settings.Flag("n"), Error, "true or false");
    EXPECT_THROWS(settings.Choice("url", {"a", "b"}), Error, R"(one of "a", "b")");
    // 1.5 is not whole, 0 is not above 0 and "url" is a text. The default of 1 stands in for a
    // missing value only, not for a wrong one.
    for (const char* count : {"half", "none", "url"})
        EXPECT_THROWS(settings.PositiveCount(count, 1), Error, "a whole number above 0");

    Write("XDG_CONFIG_HOME", "{\n\"a\": oops}");
    // The message names the key asked for, so the broken file is reported on reading a setting and
    // not by Load.
    EXPECT_THROWS(InstallationSettings::Load().Flag("a"), Error, "\"a\" cannot be read from " + path);
}

TEST_F(Installation, TheDataFolderIsPrivate) {
    const QString path = EnsureDataFolder();
    EXPECT_EQ(path, root_.filePath("XDG_DATA_HOME/tambrel"));
    struct stat status{};
    ASSERT_EQ(stat(qPrintable(path), &status), 0);
    // The mask drops the file type bits; 0700 leaves access to the owner alone.
    EXPECT_EQ(status.st_mode & 0777, 0700u);

    // /dev/null is not a folder, so nothing can be created beneath it, whatever rights the test
    // runs with.
    qputenv("XDG_DATA_HOME", "/dev/null/nowhere");
    EXPECT_THROWS(EnsureDataFolder(), IOException, "/dev/null/nowhere/tambrel");
}

} // namespace
} // namespace Korvid
