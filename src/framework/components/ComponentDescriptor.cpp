#include "framework/components/ComponentDescriptor.h"

#include <algorithm>

namespace Quillmark {

namespace {

const ProvidedInterface* Find(const std::vector<ProvidedInterface>& interfaces, const std::type_info& interface) {
    const auto found = std::ranges::find_if(interfaces, [&](const auto& entry) { return *entry.Type == interface; });
    return found == interfaces.end() ? nullptr : &*found;
}

void AppendOnce(std::vector<const std::type_info*>& types, const std::type_info& type) {
    if (std::ranges::none_of(types, [&](const auto* known) { return *known == type; }))
        types.push_back(&type);
}

} // namespace

bool ComponentDescriptor::ProvidesInterface(const std::type_info& interface) const {
    return Find(Interfaces, interface) != nullptr;
}

std::vector<const std::type_info*> ComponentDescriptor::GetProvidedInterfaces() const {
    std::vector<const std::type_info*> types;
    for (const auto& interface : Interfaces) {
        if (*interface.Type != *Type)
            AppendOnce(types, *interface.Type);
    }
    return types;
}

std::vector<const std::type_info*> ComponentDescriptor::GetRequiredInterfaces() const {
    std::vector<const std::type_info*> types;
    for (const auto& constructor : Constructors) {
        for (const auto& parameter : constructor.Parameters) {
            if (parameter.AsksForInterface())
                AppendOnce(types, *parameter.Type);
        }
    }
    return types;
}

std::shared_ptr<void> ComponentDescriptor::TryCastTo(const std::shared_ptr<void>& instance,
                                                     const std::type_info& interface) const {
    const auto* provided = Find(Interfaces, interface);
    void* part = provided && instance ? provided->Cast(instance.get()) : nullptr;
    return part ? std::shared_ptr<void>(instance, part) : nullptr;
}

} // namespace Quillmark
