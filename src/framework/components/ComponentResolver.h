#pragma once

#include "framework/components/ComponentContainer.h"
#include "framework/components/ComponentRepository.h"

#include <functional>

namespace Quillmark {

/// A claim on a component's instance. While a claim exists, everyone in the instance's scope gets that instance.
struct ComponentInstance {
    /// Claimed along with it, so that nobody is given a second copy of something that this instance still uses.
    std::vector<std::shared_ptr<ComponentInstance>> Dependencies;
    std::shared_ptr<void> Target; // Last, so that it is destroyed before its dependencies.
};

/// The working part of a `ComponentContainer`. It is apart because the deferred dependencies that it hands to
/// components must keep working after the container is gone, for as long as the repository stands and is not closed;
/// after that they fail with `ObjectDisposedException`. Any thread, under one process-wide lock.
class ComponentResolver : public std::enable_shared_from_this<ComponentResolver> {
public:
    ComponentResolver(ComponentRepository& repository, ComponentContainer& container);

    ComponentRepository& Repository() const { return repository_; }
    void AddExternal(std::shared_ptr<void> instance, std::vector<ProvidedInterface> interfaces);

    bool CanResolve(const std::type_info& interface) const;
    std::vector<const ComponentDescriptor*> ComponentInstances() const;
    ErasedInstances ExternalInstances() const;
    std::shared_ptr<void> ResolveOne(const std::type_info& interface, const ComponentProgress& progress);
    ErasedInstances ResolveAll(const std::type_info& interface, const ComponentProgress& progress);

    /// Drops all claims and parts from the container.
    void Release();
    bool IsReleased() const;

    /// Runs `change` of a repository's life under the lock, so that no resolution is halfway through it.
    static void ChangeLife(const std::function<void()>& change);

private:
    struct External {
        ComponentDescriptor Descriptor;
        std::shared_ptr<void> Instance;
    };

    struct Holder {
        const ComponentDescriptor* Descriptor;
        std::shared_ptr<ComponentInstance> Instance; ///< Null until the component has been created.
    };

    std::shared_ptr<ComponentInstance> Claim(const ComponentDescriptor& descriptor, const ComponentProgress& progress);
    std::size_t HolderIndex(const ComponentDescriptor& descriptor);
    std::shared_ptr<ComponentInstance> Create(const ComponentDescriptor& descriptor, const ComponentProgress& progress);
    const ComponentConstructor& ChooseConstructor(const ComponentDescriptor& descriptor) const;
    const ComponentParameter* FirstUnresolvable(const ComponentConstructor& constructor) const;
    ComponentArgument ArgumentFor(const ComponentParameter& parameter, const ComponentDescriptor& descriptor,
                                  const ComponentProgress& progress);
    void ClaimDependencies(const ComponentConstructor& constructor, ComponentInstance& instance);
    QString ProviderNames(const std::type_info& interface) const;

    /// Throws `ObjectDisposedException` once the repository is gone. Under the lock.
    void CheckRepositoryAlive() const;

    ComponentRepository& repository_;
    const std::shared_ptr<const RepositoryLife> life_;
    ComponentContainer* container_;
    std::vector<External> externals_;
    std::vector<Holder> holders_; // In the order of first request: a component comes before its dependencies.
};

} // namespace Quillmark
