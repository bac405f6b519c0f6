/*
 * Checks that the installation id is stored in its data folder, stays the same on later loads, and
 * is replaced once if the stored file is unusable.
 */
#include "foundation/settings/InstallationId.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

TEST(InstallationId, IsMadeOnceAndKeptAcrossStarts) {
    QTemporaryDir data;
    const QUuid first = InstallationId::LoadOrCreate(data.path());
    EXPECT_FALSE(first.isNull());
    EXPECT_EQ(InstallationId::LoadOrCreate(data.path()), first);
    EXPECT_NE(InstallationId::LoadOrCreate(QTemporaryDir().path()), first);
}

TEST(InstallationId, ReplacesAnUnreadableFileWithAStableNewId) {
    // A text that is no id, a value of the wrong type, and JSON that breaks off.
    for (const QByteArray& content :
         {QByteArray("{\"Id\": \"not an id\"}"), QByteArray("{\"Id\": 7}"), QByteArray("{")}) {
        QTemporaryDir data;
        // QFile creates a file but not the folders above it.
        QDir().mkpath(data.filePath("settings"));
        QFile file(data.filePath("settings/Korvid.Components.Installation.InstallationId.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing flushes the content, which must be on disk before the load.
        file.close();

        const QUuid made = InstallationId::LoadOrCreate(data.path());
        EXPECT_FALSE(made.isNull()) << content.constData();
        EXPECT_EQ(InstallationId::LoadOrCreate(data.path()), made) << content.constData();
    }
}

} // namespace
} // namespace Korvid
