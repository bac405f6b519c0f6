#pragma once

#include "framework/components/ComponentDescriptor.h"
#include "framework/events/Event.h"

namespace Quillmark {

class ComponentResolver;

/// Told the name of each component right before its constructor runs.
using ComponentProgress = std::function<void(const QString& name)>;

/// Hands out components by interface, creates them by constructor injection and holds them until it is disposed.
/// Any thread may use it: resolutions run one at a time in the process, and constructors run on the calling thread.
class ComponentContainer {
public:
    explicit ComponentContainer(ComponentRepository& repository);
    ~ComponentContainer();
    Q_DISABLE_COPY_MOVE(ComponentContainer)

    ComponentRepository& Repository() const;

    /// Offers a ready-made object, as its own class and as the listed interfaces, ahead of the registered providers.
    template <class... Interfaces, class Type>
    void AddExternalInstance(std::shared_ptr<Type> instance) {
        AddExternal(std::move(instance),
                    {ProvidedInterface::Of<Type, Type>(), ProvidedInterface::Of<Type, Interfaces>()...});
    }

    /// The one provider. Throws `ResolveComponentException` if there is none or more than one.
    template <class Interface>
    std::shared_ptr<Interface> ResolveInstance(const ComponentProgress& progress = {}) {
        return std::static_pointer_cast<Interface>(ResolveOne(typeid(Interface), progress));
    }

    /// The one provider, or null if there is none or more than one.
    template <class Interface>
    std::shared_ptr<Interface> TryResolveInstance(const ComponentProgress& progress = {}) {
        const auto all = ResolveAll(typeid(Interface), progress);
        return all.size() == 1 ? std::static_pointer_cast<Interface>(all.front()) : nullptr;
    }

    /// All providers: the external instances, then the components in registration order.
    template <class Interface>
    std::vector<std::shared_ptr<Interface>> ResolveInstances(const ComponentProgress& progress = {}) {
        return CastInstances<Interface>(ResolveAll(typeid(Interface), progress));
    }

    /// Whether anything provides the interface. Creates nothing.
    template <class Interface>
    bool CanResolveComponent() const {
        return CanResolve(typeid(Interface));
    }

    /// The registrations that this container has taken up, in the order of `ComponentInstanceAdded`.
    std::vector<const ComponentDescriptor*> ComponentInstances() const;
    /// The ready-made objects, in the order in which they were added, each as its own class.
    ErasedInstances ExternalInstances() const;

    /// Lets go of the components, each before those it depends on. A component cleans up in its destructor, which
    /// runs when its last user is done with it. Destroying the container disposes it too.
    void Dispose();

    /// The container takes up a registration: at its first request, before its component and the component's
    /// dependencies are made, so in the order in which `Dispose` lets go of them. Raised under the resolution lock.
    Event<const ComponentDescriptor&> ComponentInstanceAdded;

private:
    void AddExternal(std::shared_ptr<void> instance, std::vector<ProvidedInterface> interfaces);
    std::shared_ptr<void> ResolveOne(const std::type_info& interface, const ComponentProgress& progress);
    ErasedInstances ResolveAll(const std::type_info& interface, const ComponentProgress& progress);
    bool CanResolve(const std::type_info& interface) const;
    void CheckDisposed() const;

    std::shared_ptr<ComponentResolver> resolver_;
};

} // namespace Quillmark
