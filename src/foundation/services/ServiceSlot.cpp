#include "foundation/services/ServiceSlot.h"

#include "framework/errors/Exception.h"
#include "framework/tasks/ApplicationClosing.h"

#include <algorithm>
#include <mutex>
#include <string_view>
#include <vector>

namespace Korvid {

namespace {

struct Entry {
    std::string_view Name;
    std::shared_ptr<void> Service;
};

struct Registry {
    std::mutex Mutex;
    std::vector<Entry> Entries; // In the order in which they were set.

    auto Find(std::string_view name) { return std::ranges::find(Entries, name, &Entry::Name); }
};

Registry& Services() {
    static auto* const registry = new Registry; // Never destroyed: threads may still use services during exit.
    return *registry;
}

/// Removes the entry that `choose` picks. The caller destroys the service, which may use others, outside the lock.
template <class Choose>
std::shared_ptr<void> Take(Choose choose) {
    const std::lock_guard lock(Services().Mutex);
    const auto entry = choose(Services());
    if (entry == Services().Entries.end())
        return nullptr;
    auto service = std::move(entry->Service);
    Services().Entries.erase(entry);
    return service;
}

} // namespace

bool ServiceSlotBase::IsSet() const {
    const std::lock_guard lock(Services().Mutex);
    return Services().Find(name_) != Services().Entries.end();
}

void ServiceSlotBase::Reset() const {
    Take([this](Registry& registry) { return registry.Find(name_); });
}

void ServiceSlotBase::ResetAll() {
    // Newest first, so that a service outlives those that were built on it.
    while (Take([](Registry& registry) { return registry.Entries.end() - (registry.Entries.empty() ? 0 : 1); })) {
    }
}

std::shared_ptr<void> ServiceSlotBase::Load() const {
    const std::lock_guard lock(Services().Mutex);
    if (const auto entry = Services().Find(name_); entry != Services().Entries.end())
        return entry->Service;
    // A job that runs late finds the service gone with the window or the components.
    ApplicationClosing::ThrowMissing(
        Format("{} is not set! Make sure it is initialized in the Service class before it is used.", nameWhenUnset_));
}

void ServiceSlotBase::Store(std::shared_ptr<void> service) const {
    const std::lock_guard lock(Services().Mutex);
    if (Services().Find(name_) != Services().Entries.end())
        throw InvalidOperationException(Format("{} is already set!", name_));
    if (service)
        Services().Entries.push_back({name_, std::move(service)});
}

} // namespace Korvid
