#include "framework/components/ComponentContainer.h"

#include "framework/components/ComponentResolver.h"
#include "framework/errors/Exception.h"

namespace Quillmark {

ComponentContainer::ComponentContainer(ComponentRepository& repository)
    : resolver_(std::make_shared<ComponentResolver>(repository, *this)) {}

ComponentContainer::~ComponentContainer() {
    resolver_->Release();
}

ComponentRepository& ComponentContainer::Repository() const {
    return resolver_->Repository();
}

void ComponentContainer::Dispose() {
    CheckDisposed();
    resolver_->Release();
}

void ComponentContainer::AddExternal(std::shared_ptr<void> instance, std::vector<ProvidedInterface> interfaces) {
    CheckDisposed();
    resolver_->AddExternal(std::move(instance), std::move(interfaces));
}

std::shared_ptr<void> ComponentContainer::ResolveOne(const std::type_info& interface,
                                                     const ComponentProgress& progress) {
    CheckDisposed();
    return resolver_->ResolveOne(interface, progress);
}

ErasedInstances ComponentContainer::ResolveAll(const std::type_info& interface, const ComponentProgress& progress) {
    CheckDisposed();
    return resolver_->ResolveAll(interface, progress);
}

std::vector<const ComponentDescriptor*> ComponentContainer::ComponentInstances() const {
    return resolver_->ComponentInstances();
}

ErasedInstances ComponentContainer::ExternalInstances() const {
    return resolver_->ExternalInstances();
}

bool ComponentContainer::CanResolve(const std::type_info& interface) const {
    return resolver_->CanResolve(interface);
}

void ComponentContainer::CheckDisposed() const {
    if (resolver_->IsReleased())
        throw ObjectDisposedException("Cannot access a disposed object.");
}

} // namespace Quillmark
