#include "framework/components/ComponentRepository.h"

#include "framework/components/ComponentResolver.h"
#include "framework/components/UmlModelWriter.h"
#include "framework/contracts/DbC.h"
#include "framework/support/TypeName.h"

#include <algorithm>

namespace Quillmark {

ComponentRegistration ComponentRegistration::InScope(ComponentInstanceScope scope) const {
    Refine([&] {
        DbC::AssureArgumentInRange("scope", scope >= ComponentInstanceScope::Container &&
                                                scope <= ComponentInstanceScope::Global);
        descriptor_.Scope = scope;
    });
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
    Refine([&] {
        DbC::Assure(owner == *descriptor_.Type, "The getter is not declared by component {}", descriptor_.Name);
        descriptor_.Interfaces.push_back(std::move(interface));
    });
    return *this;
}

void ComponentRegistration::Refine(FunctionRef<void()> change) const {
    try {
        change();
    } catch (...) {
        descriptor_.Repository->Withdraw(descriptor_);
        throw;
    }
}

ComponentRepository::ComponentRepository(const ComponentRepository* parent)
    : parent_(parent),
      life_(std::make_shared<RepositoryLife>(RepositoryLife{.Parent = parent ? parent->life_ : nullptr})) {}

ComponentRepository::~ComponentRepository() {
    ComponentResolver::ChangeLife([&] { life_->Alive = false; });
}

void ComponentRepository::Close() {
    ComponentResolver::ChangeLife([&] { life_->Closed = true; });
}

ComponentRegistration ComponentRepository::Add(std::vector<ProvidedInterface> interfaces,
                                               AddConstructors addConstructors, std::shared_ptr<void> config,
                                               const std::type_info* configType) {
    auto& descriptor = AddDescriptor(std::move(interfaces));
    addConstructors(descriptor.Constructors);
    descriptor.Config = std::move(config);
    descriptor.ConfigType = configType;
    return ComponentRegistration(descriptor);
}

ComponentRegistration ComponentRepository::AddExisting(std::vector<ProvidedInterface> interfaces,
                                                       std::shared_ptr<void> instance) {
    DbC::AssureArgumentNotNull(instance, "instance");
    auto& descriptor = AddDescriptor(std::move(interfaces));
    descriptor.Constructors.push_back({{}, [instance](auto) { return instance; }});
    return ComponentRegistration(descriptor);
}

ComponentDescriptor& ComponentRepository::AddDescriptor(std::vector<ProvidedInterface> interfaces) {
    const std::type_info& type = *interfaces.front().Type;
    const QString name = ShortTypeName(type);
    DbC::Assure(std::ranges::none_of(descriptors_, [&](const auto& known) { return *known.Type == type; }),
                "Type already registered as a component: {}", name);

    auto& descriptor = descriptors_.emplace_back();
    descriptor.Type = &type;
    descriptor.Name = name;
    descriptor.Interfaces = std::move(interfaces);
    descriptor.Repository = this;
    return descriptor;
}

void ComponentRepository::Withdraw(const ComponentDescriptor& descriptor) {
    // Only the last one can go: the others' addresses identify them to the containers.
    if (!descriptors_.empty() && &descriptors_.back() == &descriptor)
        descriptors_.pop_back();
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
