#include "packages/PackageStateRecord.h"

#include "foundation/settings/ISettingsStorageProvider.h"

namespace Korvid {

PackageStateRecord::PackageStateRecord(std::shared_ptr<ISettingsStorageProvider> storage)
    : storage_(std::move(storage)) {}

Task<> PackageStateRecord::LoadAsync() {
    current_ = (co_await storage_->LoadSettingsAsync<CurrentCustomizing>()).value_or(CurrentCustomizing());
    isLoaded_ = true;
}

Task<> PackageStateRecord::SaveAsync() {
    return storage_->SaveSettingsAsync(current_);
}

Task<> PackageStateRecord::ReplaceAsync(CurrentCustomizing record) {
    co_await storage_->SaveSettingsAsync(record);
    current_ = std::move(record);
}

Task<> PackageStateRecord::RemoveAsync() {
    co_await storage_->RemoveSettingsAsync<CurrentCustomizing>();
    current_ = {};
}

} // namespace Korvid
