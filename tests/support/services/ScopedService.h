#pragma once

#include "foundation/services/Service.h"

namespace Korvid {

/// Fills a slot of the service locator for as long as it exists: `ScopedService files(Service::FileManager, manager);`
class ScopedService {
public:
    template <class Interface>
    ScopedService(const ServiceSlot<Interface>& slot, std::type_identity_t<std::shared_ptr<Interface>> service)
        : slot_(slot) {
        slot.Set(std::move(service));
    }

    ~ScopedService() { slot_.Reset(); }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

private:
    ServiceSlotBase slot_;
};

} // namespace Korvid
