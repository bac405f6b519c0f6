#pragma once

#include <memory>

namespace Korvid {

/// The untyped part of a `ServiceSlot`. Any thread.
class ServiceSlotBase {
public:
    /// `name` is what messages call the service, and `nameWhenUnset` if reading it early calls it something else.
    constexpr explicit ServiceSlotBase(const char* name, const char* nameWhenUnset = nullptr)
        : name_(name), nameWhenUnset_(nameWhenUnset ? nameWhenUnset : name) {}

    bool IsSet() const;
    /// Empties the slot, so that it can be set again.
    void Reset() const;
    static void ResetAll();

protected:
    std::shared_ptr<void> Load() const;
    void Store(std::shared_ptr<void> service) const;

private:
    const char* name_;
    const char* nameWhenUnset_;
};

/// The place of one service in the locator. `Interface` need only be declared, so it may belong to any folder.
template <class Interface>
class ServiceSlot : public ServiceSlotBase {
public:
    using ServiceSlotBase::ServiceSlotBase;

    /// Throws `InvalidOperationException` if the service is not set.
    std::shared_ptr<Interface> Get() const { return std::static_pointer_cast<Interface>(Load()); }
    std::shared_ptr<Interface> operator->() const { return Get(); }

    /// Throws `InvalidOperationException` if the service is set already.
    void Set(std::shared_ptr<Interface> service) const { Store(std::move(service)); }
};

} // namespace Korvid
