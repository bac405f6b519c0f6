#include "packages/PackageArchive.h"

#include "foundation/values/Json.h"
#include "packages/ZerosArchive.h"
#include "platform/files/ZipWriter.h"
#include "support/core/ExpectThrows.h"

#include <QTemporaryDir>

namespace Korvid {
namespace {

QByteArray Archive(const QMap<QString, QByteArray>& entries) {
    QTemporaryDir folder;
    const QString path = folder.filePath(u"package.zip"_s);
    ZipWriter writer(path);
    for (const auto& [name, content] : entries.asKeyValueRange())
        writer.AddBytes(name, content);
    writer.Commit();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

TEST(PackageArchive, ReadsTheContentVersionAndTheMinimumClientVersion) {
    const struct {
        QByteArray Metadata;
        QString ContentVersion;
        std::optional<QVersionNumber> Minimum;
    } cases[] = {
        {R"({"version": "2024.3", "minimumClientVersion": "1.2.3"})", u"2024.3"_s, QVersionNumber(1, 2, 3)},
        {R"({"version": 7, "minimumClientVersion": "1.2"})", u"7"_s, QVersionNumber(1, 2)},
        {R"({"version": "1", "minimumClientVersion": "1.2.3.4.5"})", u"1"_s, std::nullopt},
        {R"({"version": "1", "minimumClientVersion": "one"})", u"1"_s, std::nullopt},
        {R"({"version": "1"})", u"1"_s, std::nullopt},
        // Numbers as written, not as a double would write them again.
        {R"({"version": 2024.10, "minimumClientVersion": 1.20})", u"2024.10"_s, QVersionNumber(1, 20)},
        {R"({"version": 1e3})", u"1e3"_s, std::nullopt},
        {R"({"build": {"version": 9.90}, "list": [1.50], "version": /* October */ 2024.10})", u"2024.10"_s,
         std::nullopt},
        {R"({"version": 1.50, "version": "2"})", u"2"_s, std::nullopt},
        {R"({"version": true})", u"true"_s, std::nullopt},
    };
    for (const auto& [metadata, contentVersion, minimum] : cases) {
        const PackageArchive archive = PackageArchive::Open(Archive({{"metadata.json", metadata}}));
        EXPECT_TRUE(archive.HasMetadata());
        EXPECT_EQ(archive.ContentVersion(), contentVersion) << metadata.toStdString();
        EXPECT_EQ(archive.MinimumClientVersion(), minimum) << metadata.toStdString();
    }
    EXPECT_FALSE(PackageArchive::Open(Archive({{"index.js", ""}})).HasMetadata());
}

TEST(PackageArchive, RefusesWhatIsNoPackage) {
    EXPECT_THROWS(PackageArchive::Open(Archive({{"metadata.json", "{"}})), IOException, "no JSON object");
    EXPECT_THROWS(PackageArchive::Open(Archive({{"metadata.json", "{}"}})), IOException, "has no version");
    const QByteArray archive = Archive({{"index.js", QByteArray(5000, 'x')}});
    EXPECT_THROWS(PackageArchive::Open(archive.left(archive.size() - 30)), IOException, "cannot be read");
}

TEST(PackageArchive, RefusesEntriesBeyondTheLimitsBeforeReadingAny) {
    constexpr qint64 GiB = qint64(1) << 30;
    const struct {
        const char* Name;
        QList<ZerosEntry> Entries;
        const char* Refusal;
    } cases[] = {
        {"3 GiB in all",
         {{u"index.js"_s, 2 * GiB}, {u"lib.js"_s, GiB}},
         "unpacks to 3221.2 MB, more than the 1073.7 MB"},
        {"one JSON file of 1 GiB",
         {{u"metadata.json"_s, GiB}},
         "'metadata.json' unpacks to 1073.7 MB, more than the 67.1 MB"},
        // Its checksum is wrong, so that a read of it would fail with another message.
        {"metadata.json declared at 1 GiB",
         {{u"metadata.json"_s, 1000, GiB, true}},
         "'metadata.json' unpacks to 1073.7 MB, more than the 67.1 MB"},
        // Together they would wrap round to a negative size.
        {"sizes whose sum overflows",
         {{u"index.js"_s, 0, std::numeric_limits<qint64>::max()}, {u"lib.js"_s, 0, std::numeric_limits<qint64>::max()}},
         "more than the 1073.7 MB allowed"},
    };
    for (const auto& [name, entries, refusal] : cases) {
        const QByteArray archive = ZerosArchive(entries);
        EXPECT_LT(archive.size(), 4'000'000) << name;
        EXPECT_THROWS(PackageArchive::Open(archive), IOException, refusal) << name;
    }
}

TEST(PackageArchive, StopsAnEntryThatHoldsMoreThanItDeclares) {
    QTemporaryDir folder;
    constexpr qint64 MiB = 1 << 20;
    // Within the limits, what is declared unpacks whole: the archives above are what they claim.
    PackageArchive honest = PackageArchive::Open(ZerosArchive({{u"index.js"_s, 3 * MiB}}), {.UnpackedBytes = 4 * MiB});
    honest.ExtractTo(folder.filePath(u"honest"_s));
    EXPECT_EQ(QFileInfo(folder.filePath(u"honest/index.js"_s)).size(), 3 * MiB);

    PackageArchive lying = PackageArchive::Open(ZerosArchive({{u"index.js"_s, 3 * MiB, 1000}}), {.UnpackedBytes = MiB});
    EXPECT_THROWS(lying.ExtractTo(folder.filePath(u"lying"_s)), IOException, "more than it declares");
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(u"lying/index.js"_s)));
}

TEST(PackageArchive, ComparesTheClientVersionPartByPart) {
    const struct {
        const char* Minimum;
        bool RequiresNewer;
    } cases[] = {{"1.2", false}, {"1.2.0.0", false}, {"1.2.0.1", true}, {"1.3", true}, {"0.9.9", false}};
    // A client's version written short is the same version.
    for (const QVersionNumber& client : {QVersionNumber({1, 2, 0, 0}), QVersionNumber(1, 2, 0), QVersionNumber(1, 2)}) {
        for (const auto& [minimum, requiresNewer] : cases) {
            const PackageArchive archive = PackageArchive::Open(Archive(
                {{"metadata.json", Format(R"({{"version": "1", "minimumClientVersion": "{}"}})", minimum).toUtf8()}}));
            EXPECT_EQ(archive.RequiresNewerClientThan(client), requiresNewer) << client.toString() << " " << minimum;
        }
    }
}

} // namespace
} // namespace Korvid
