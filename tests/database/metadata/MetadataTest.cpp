/*
 * Checks what the database keeps beside the business data: the model with its views, the user
 * properties and the versions. These values are stored in the file and partly held in memory, so
 * the tests read them before and after a restart, a rollback, a reset or a package update, where a
 * stale copy or a lost row would show.
 */
#include "foundation/errors/DatabaseExceptions.h"
#include "support/core/ExpectThrows.h"
#include "support/database/TestDatabase.h"
#include "support/logging/LogCapture.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

class MetadataTest : public testing::Test {
protected:
    std::shared_ptr<const BusinessModel> Model() { return Await(database->GetBusinessModelDefinitionAsync()); }
    // Dereferences without a check, so it needs a database that has user properties stored.
    QString UserId() { return Await(database->GetUserPropertiesAsync())->UserId; }

    TestDatabase database;
};

TEST_F(MetadataTest, WhatWasSetUpIsThereAfterARestart) {
    // Discards what is held in memory, so the answers below have to come from the file.
    database.Reopen();
    EXPECT_EQ(Await(database->GetBusinessModelVersionAsync()), TestDatabase::PackageVersion);
    EXPECT_EQ(Await(database->GetMetaDataVersionAsync()), SampleModel()->Version());
    EXPECT_EQ(Await(database->GetMetadataRecordAsync("unknown")), std::nullopt);
    EXPECT_EQ(*Await(database->GetUserPropertiesAsync()), TestDatabase::SampleUser());
    EXPECT_EQ(Model()->ToStored().Definitions, SampleModel()->ToStored().Definitions);
}

TEST_F(MetadataTest, TheModelIsParsedOnceAndADefinitionOutlivesIt) {
    // Only the address is kept, for comparison. Finding it again after the rollback shows that
    // undoing user properties does not cause the model to be parsed anew.
    const BusinessModel* model = Model().get();
    const QString transaction = database.StartWrite();
    Await(database->SaveUserPropertiesAsync({.UserId = "other"}));
    Await(database->RollbackTransactionAsync(transaction));
    EXPECT_EQ(Model().get(), model);

    // Fetched before the reset and read after it, so the definition must stay valid without the
    // database's current model.
    const auto view = Await(database->GetBusinessDefinitionAsync("Order_Open", false));
    Await(database->ResetMetadataAndPreparedStatementsAsync());
    EXPECT_NE(Model().get(), model);
    EXPECT_EQ(view->Root->Name, "Order");
    EXPECT_THROWS(Await(database->GetBusinessDefinitionAsync("Order_Late", false)), Exception,
                  "Business object or view not found. Name: 'Order_Late'");
}

TEST_F(MetadataTest, SavedUserPropertiesCountAtOnceAndUntilTheyAreRolledBack) {
    ASSERT_EQ(UserId(), TestDatabase::SampleUser().UserId);
    const QString transaction = database.StartWrite();
    Await(database->SaveUserPropertiesAsync({.UserId = "other"}));
    // This savepoint begins after the save, so rolling back to it must not undo the new user.
    Await(database->RollbackToSavepointAsync(Await(database->CreateSavepointAsync())));
    EXPECT_EQ(UserId(), "other");
    Await(database->RollbackTransactionAsync(transaction));
    EXPECT_EQ(UserId(), TestDatabase::SampleUser().UserId);
}

TEST_F(MetadataTest, APackageWithTheSameModelReplacesOnlyViewsAndVersions) {
    StoredBusinessModel withoutViews = SampleModel()->ToStored();
    // The text is JSON's null, which is read as a model without views.
    withoutViews.ViewDefinitions = "null";
    database.Setup(BusinessModel::FromStored(withoutViews));
    // Saved under the first package version, to be compared at the end with a block saved after
    // the update.
    const QString earlierBlock = database.Save({{"Order", "1"}});
    ASSERT_THROW(Model()->GetBusinessDefinition("Order_Open"), Exception);
    EXPECT_EQ(Await(database->GetViewModelDefinitionAsync()), nullptr);

    Await(database->SetModelsAndMetaDataVersionAsync("1.1", SampleModel()));
    const LogCapture log;
    Await(database->UpdateCustomizingVersionAsync("package-2"));
    EXPECT_THAT(log.Messages(), testing::ElementsAre("removed CustomizingVersion from cache",
                                                     "Will update CustomizingPackageVersion in DB to package-2"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "removed CustomizingVersion from cache"));

    EXPECT_EQ(Model()->GetBusinessDefinition("Order_Open").Root->HashNumber, PlaceOf("Order").HashNumber);
    const auto views = Await(database->GetViewModelDefinitionAsync());
    ASSERT_NE(views, nullptr);
    // Compares addresses: the view model has to point into the current model instead of holding a
    // copy of the definition.
    EXPECT_EQ(*views->Find("Order")->Find("Open"), &Model()->GetBusinessDefinition("Order_Open"));
    EXPECT_EQ(Await(database->GetMetaDataVersionAsync()), "1.1");
    const auto versionOf = [&](const QString& id) {
        return Await(database->QueryModificationBlockAsync(id)).DataModelVersion;
    };
    // A block keeps the version it was saved under, and only later blocks get "package-2".
    EXPECT_EQ(versionOf(earlierBlock), TestDatabase::PackageVersion);
    EXPECT_EQ(versionOf(database.Save({{"Order", "1"}})), "package-2");
}

TEST_F(MetadataTest, AnUnreadableModelIsAnErrorButNoReasonToDeleteTheChanges) {
    database.Save({{"Order", "1"}});
    // A lone brace is JSON that breaks off, so the model's row exists but cannot be parsed, while
    // the user's row is missing altogether.
    database.Execute("UPDATE `$Metadata` SET Value = '{' WHERE Key = 'businessObjectDefinitions';"
                     "DELETE FROM `$Metadata` WHERE Key = 'userProperties'");
    database.Reopen();

    EXPECT_FALSE(Await(database->DatabaseInitializationIssueAsync()));
    EXPECT_THROW(Model(), Exception);
    EXPECT_EQ(Await(database->GetUserPropertiesAsync()), nullptr);
    // The unsent change is still queued although the model cannot be read.
    EXPECT_EQ(database.Queues().size(), 1U);
}

} // namespace
} // namespace Korvid
