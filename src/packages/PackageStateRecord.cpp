#include "packages/PackageStateRecord.h"

#include "foundation/settings/ISettingsStorageProvider.h"

namespace Korvid {

PackageStateRecord::PackageStateRecord(std::shared_ptr<ISettingsStorageProvider> storage)
    : storage_(std::move(storage)) {}

Task<> PackageStateRecord::LoadAsync() {
    thread_.Check();
    const std::optional<CurrentCustomizing> stored =
        co_await storage_->LoadSettingsOrStartAfreshAsync<CurrentCustomizing>();
    current_ = stored.value_or(CurrentCustomizing());
    isStored_ = stored.has_value();
    isLoaded_ = true;
}

Task<> PackageStateRecord::SaveAsync() {
    thread_.Check();
    co_await storage_->SaveSettingsAsync(current_);
    isStored_ = true;
}

Task<> PackageStateRecord::ReplaceAsync(CurrentCustomizing record) {
    thread_.Check();
    co_await storage_->SaveSettingsAsync(record);
    current_ = std::move(record);
    isStored_ = true;
}

Task<> PackageStateRecord::RemoveAsync() {
    thread_.Check();
    co_await storage_->RemoveSettingsAsync<CurrentCustomizing>();
    current_ = {};
    isStored_ = false;
}

} // namespace Korvid
