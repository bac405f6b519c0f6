/*
 * Stores a small settings type through the provider and checks what a later load, or the JSON file
 * itself, then holds. Every test works in its own temporary root, which the provider and the
 * directly opened file share. Saves are often detached, so the tests rely on a later awaited call
 * seeing their result.
 */
#include "foundation/settings/SettingsStorageProvider.h"

#include "foundation/values/Json.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"

#include <QScopeGuard>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <csignal>

namespace Korvid {
namespace {

struct Notes {
    static constexpr auto SettingsName = "Korvid.Tests.Notes";

    QString Text;

    Value ToValue() const { return ValueMap{{"Text", Text}}; }
    static Notes FromValue(const Value& stored) { return {stored["Text"].AsString()}; }
};

class SettingsStorage : public testing::Test {
protected:
    std::optional<Notes> Load() { return Await(storage_.LoadSettingsAsync<Notes>()); }

    // Has to stay the first member: file_ and storage_ are built from its path, and members are
    // initialised in the order of their declaration.
    QTemporaryDir root_;
    QFile file_{root_.filePath("settings/Korvid.Tests.Notes.json")};
    SettingsStorageProvider storage_{root_.path()};
};

TEST_F(SettingsStorage, SavesLoadsAndRemovesInTheOrderOfTheCalls) {
    EXPECT_FALSE(Load());
    Await(storage_.RemoveSettingsAsync<Notes>());
    EXPECT_TRUE(QDir(root_.path()).isEmpty());

    // The texts shrink from 20 characters to 1, so a load that overtook a save, or saves that
    // changed places, would show more than one "ä".
    for (int length = 20; length > 0; --length)
        Detach(storage_.SaveSettingsAsync(Notes{QString(length, u'ä')}));
    EXPECT_EQ(Load().value().Text, "ä");
    ASSERT_TRUE(file_.open(QIODevice::ReadOnly));
    EXPECT_EQ(file_.readAll(), QByteArray(R"({"Text":"ä"})"));

    Await(storage_.RemoveSettingsAsync<Notes>());
    EXPECT_FALSE(Load());
}

TEST_F(SettingsStorage, ASaveThatNobodyAwaitedOutlivesTheProvider) {
    Detach(SettingsStorageProvider(root_.path()).SaveSettingsAsync(Notes{"kept"}));
    EXPECT_EQ(Load().value().Text, "kept");
}

TEST_F(SettingsStorage, AWriteThatIsCutShortLeavesTheOldSettings) {
    Await(storage_.SaveSettingsAsync(Notes{"old"}));
    {
        // The limit of 100 bytes is less than 500 characters need, so the write fails. SIGXFSZ
        // must be ignored first, because by default it ends the process instead of letting the
        // write report an error.
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit fullDisk{100, usual.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &fullDisk);
        const auto restore = qScopeGuard([&] { setrlimit(RLIMIT_FSIZE, &usual); });
        EXPECT_THROWS(Await(storage_.SaveSettingsAsync(Notes{QString(500, u'x')})), IOException, file_.fileName());
    }
    EXPECT_EQ(Load().value().Text, "old");
    // The failed write must not leave a partial file beside the old one.
    EXPECT_EQ(QDir(root_.filePath("settings")).entryList(QDir::Files).size(), 1);
}

TEST_F(SettingsStorage, ADamagedFileFailsTheLoad) {
    Await(storage_.SaveSettingsAsync(Notes{"text"}));
    // Five bytes keep {"Tex, which is no complete JSON.
    file_.resize(5);
    EXPECT_THROW(Load(), JsonException);
}

} // namespace
} // namespace Korvid
