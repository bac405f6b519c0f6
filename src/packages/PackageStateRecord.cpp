#include "packages/PackageStateRecord.h"

#include "foundation/settings/ISettingsStorageProvider.h"

namespace Korvid {

PackageStateRecord::PackageStateRecord(std::shared_ptr<ISettingsStorageProvider> storage)
    : storage_(std::move(storage)) {}

Task<> PackageStateRecord::LoadAsync() {
    const std::optional<CurrentCustomizing> stored = co_await storage_->LoadSettingsAsync<CurrentCustomizing>();
    current_ = stored.value_or(CurrentCustomizing());
    isStored_ = stored.has_value();
    isLoaded_ = true;
}

Task<> PackageStateRecord::SaveAsync() {
    co_await storage_->SaveSettingsAsync(current_);
    isStored_ = true;
}

Task<> PackageStateRecord::ReplaceAsync(CurrentCustomizing record) {
    co_await storage_->SaveSettingsAsync(record);
    current_ = std::move(record);
    isStored_ = true;
}

Task<> PackageStateRecord::RemoveAsync() {
    co_await storage_->RemoveSettingsAsync<CurrentCustomizing>();
    current_ = {};
    isStored_ = false;
}

} // namespace Korvid
