#include "framework/components/ComponentRepository.h"

#include "framework/components/UmlModelWriter.h"
#include "framework/contracts/DbC.h"
#include "framework/support/TypeName.h"

#include <algorithm>

namespace Quillmark {

ComponentRegistration ComponentRegistration::InScope(ComponentInstanceScope scope) const {
    DbC::AssureArgumentInRange("scope",
                               scope >= ComponentInstanceScope::Container && scope <= ComponentInstanceScope::Global);
    descriptor_.Scope = scope;
    return *this;
}

ComponentRegistration ComponentRegistration::Named(const QString& name) const {
    descriptor_.Name = name;
    return *this;
}

ComponentRegistration
ComponentRegistration::WithPrivateRepository(std::shared_ptr<ComponentRepository> repository) const {
    descriptor_.PrivateRepository = std::move(repository);
    return *this;
}

ComponentRegistration ComponentRegistration::Delegating(const std::type_info& owner,
                                                        ProvidedInterface interface) const {
    DbC::Assure(owner == *descriptor_.Type, "The getter is not declared by component {}", descriptor_.Name);
    descriptor_.Interfaces.push_back(std::move(interface));
    return *this;
}

ComponentRepository::ComponentRepository(const ComponentRepository* parent) : parent_(parent) {}

ComponentRepository::~ComponentRepository() = default;

ComponentRegistration ComponentRepository::Add(std::vector<ProvidedInterface> interfaces,
                                               std::vector<ComponentConstructor> constructors,
                                               std::shared_ptr<void> config) {
    const std::type_info& type = *interfaces.front().Type;
    const QString name = ShortTypeName(type);
    DbC::Assure(std::ranges::none_of(descriptors_, [&](const auto& known) { return *known.Type == type; }),
                "Type already registered as a component: {}", name);

    auto& descriptor = descriptors_.emplace_back();
    descriptor.Type = &type;
    descriptor.Name = name;
    descriptor.Interfaces = std::move(interfaces);
    descriptor.Constructors = std::move(constructors);
    descriptor.Config = std::move(config);
    descriptor.Repository = this;
    return ComponentRegistration(descriptor);
}

std::vector<const ComponentDescriptor*>
ComponentRepository::GetComponentDescriptors(const std::type_info& interface) const {
    std::vector<const ComponentDescriptor*> providers;
    for (const auto& descriptor : descriptors_) {
        if (descriptor.ProvidesInterface(interface))
            providers.push_back(&descriptor);
    }
    return providers.empty() && parent_ ? parent_->GetComponentDescriptors(interface) : providers;
}

void ComponentRepository::CopyAsUml2ModelToStream(QIODevice& output) const {
    WriteUmlModel(descriptors_, output);
}

} // namespace Quillmark
