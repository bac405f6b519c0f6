/*
 * Serves the business model and the records of keys and texts around it from the database thread.
 * Definitions leave that thread as shared pointers that keep their model alive, so a caller can go
 * on reading them while a newer model is installed. Changes to the views or to the customizing
 * version run exclusively, whereas reads and plain inserts take a normal turn. The two version
 * getters are simple lookups of a key.
 */
#include "database/manager/DatabaseManager.h"
#include "database/manager/DatabaseThread.h"
#include "database/model/BusinessModel.h"
#include "foundation/errors/DatabaseExceptions.h"
#include "foundation/logging/Log.h"

namespace Korvid {

Task<std::shared_ptr<const BusinessModel>> DatabaseManager::GetBusinessModelDefinitionAsync() {
    return thread_->RunAsync([](LocalDatabase& database) { return database.Metadata.Model(); });
}

Task<std::shared_ptr<const NamedMap<NamedMap<const BusinessObjectViewDefinition*>>>>
DatabaseManager::GetViewModelDefinitionAsync() {
    return thread_->RunAsync([](LocalDatabase& database) {
        const std::shared_ptr<const BusinessModel> model = database.Metadata.Model();
        using Views = NamedMap<NamedMap<const BusinessObjectViewDefinition*>>;
        // The pointer aims at the views but counts as an owner of the model, so no copy is made
        // and the views cannot vanish under the caller. An empty map becomes null.
        return model->Views().IsEmpty() ? nullptr : std::shared_ptr<const Views>(model, &model->Views());
    });
}

Task<std::shared_ptr<const IBusinessDefinition>> DatabaseManager::GetBusinessDefinitionAsync(QString businessName,
                                                                                             bool doNotReturnView) {
    return thread_->RunAsync([=](LocalDatabase& database) {
        const std::shared_ptr<const BusinessModel> model = database.Metadata.Model();
        return std::shared_ptr<const IBusinessDefinition>(model,
                                                          &model->GetBusinessDefinition(businessName, doNotReturnView));
    });
}

Task<std::optional<QString>> DatabaseManager::GetMetadataRecordAsync(QString key) {
    return thread_->RunAsync([=](LocalDatabase& database) { return database.Metadata.Find(key); });
}

// The business model's version is stored as the customizing package version, under the key that
// UpdateCustomizingVersionAsync writes.
Task<std::optional<QString>> DatabaseManager::GetBusinessModelVersionAsync() {
    return GetMetadataRecordAsync(MetadataKey::CustomizingPackageVersion);
}

Task<std::optional<QString>> DatabaseManager::GetMetaDataVersionAsync() {
    return GetMetadataRecordAsync(MetadataKey::MetaDataVersion);
}

Task<std::shared_ptr<const UserPropertiesForDatabase>> DatabaseManager::GetUserPropertiesAsync() {
    return thread_->RunAsync([](LocalDatabase& database) {
        // The key is looked up first; UserProperties is asked only if the record exists, and
        // otherwise the caller gets null.
        return database.Metadata.Find(MetadataKey::UserProperties) ? database.Metadata.UserProperties() : nullptr;
    });
}

Task<> DatabaseManager::SaveUserPropertiesAsync(UserPropertiesForDatabase userProperties) {
    return thread_->RunAsync([=](LocalDatabase& database) { database.Metadata.SaveUserProperties(userProperties); });
}

Task<> DatabaseManager::InsertMetadataRecordsAsync(std::vector<MetadataRecord> metadataRecords) {
    return thread_->RunAsync([=](LocalDatabase& database) { database.Metadata.Insert(metadataRecords); });
}

Task<> DatabaseManager::SetModelsAndMetaDataVersionAsync(QString version, std::shared_ptr<const BusinessModel> model) {
    return thread_->RunExclusivelyAsync([=](LocalDatabase& database) {
        const auto withNewViews = database.Metadata.Model()->WithViewsOf(*model);
        // Check comes before SaveModel: if it throws, nothing has been saved yet. What it sees is
        // the merged model, not the one passed in.
        database.Commands.Check(withNewViews);
        database.Metadata.SaveModel(*withNewViews, version);
    });
}

Task<> DatabaseManager::UpdateCustomizingVersionAsync(QString customizingPackageVersion) {
    return thread_->RunExclusivelyAsync([=](LocalDatabase& database) {
        // Nothing holds the text in memory: the next read of the version reads the row.
        Log::LogInfo("removed CustomizingVersion from cache");
        Log::LogDebug("Will update CustomizingPackageVersion in DB to {}", customizingPackageVersion);
        try {
            database.Metadata.Insert({{MetadataKey::CustomizingPackageVersion, customizingPackageVersion}});
        } catch (...) {
            // Whatever went wrong reaches the caller as one exception type, with the first failure
            // attached as its cause.
            throw CorruptDatabaseException::New(u"Cannot update CustomizingVersion."_s, std::current_exception());
        }
    });
}

Task<> DatabaseManager::ResetMetadataAndPreparedStatementsAsync() {
    return thread_->RunAsync([](LocalDatabase& database) { database.Lifecycle.ReloadMetadata(); });
}

} // namespace Korvid
