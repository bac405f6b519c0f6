#pragma once

#include "framework/components/ComponentDescriptor.h"
#include "framework/components/ConstructorDeduction.h"
#include "framework/support/FunctionRef.h"

#include <deque>

class QIODevice;

namespace Quillmark {

/// Refines the registration that `ComponentRepository::AddComponent` has just made.
class ComponentRegistration {
public:
    explicit ComponentRegistration(ComponentDescriptor& descriptor) : descriptor_(descriptor) {}

    ComponentRegistration InScope(ComponentInstanceScope scope) const;
    /// The name in messages and progress reports, in place of the class's own.
    ComponentRegistration Named(const QString& name) const;
    /// What the constructor gets for `ComponentRepository&`, in place of the registering repository.
    ComponentRegistration WithPrivateRepository(std::shared_ptr<ComponentRepository> repository) const;

    /// Also provides the interface that a getter of the registered class returns.
    template <class Component, class Interface>
    ComponentRegistration Delegating(Interface* (Component::*getter)() const) const {
        return Delegating(typeid(Component), {&typeid(Interface), [getter](void* instance) -> void* {
                                                  return (static_cast<Component*>(instance)->*getter)();
                                              }});
    }

private:
    ComponentRegistration Delegating(const std::type_info& owner, ProvidedInterface interface) const;
    /// A refinement that fails withdraws the registration, so that the repository stays as it was.
    void Refine(FunctionRef<void()> change) const;

    ComponentDescriptor& descriptor_;
};

/// Whether a repository still stands and may still create components. Shared with the resolvers of its containers,
/// which may be called after the repository is gone. Its flags change under the resolvers' process-wide lock.
struct RepositoryLife {
    bool Alive = true;
    bool Closed = false;
    std::shared_ptr<RepositoryLife> Parent;

    bool IsClosed() const { return Closed || (Parent && Parent->IsClosed()); }
};

/// The registry of components: filled on the UI thread at start-up, then only read, from any thread.
/// It must outlive the containers over it.
///
///     repository.AddComponent<DataManager, IDataManager, IApplicationEventReceiver>();
///     repository.AddComponent<DatabaseManager, IDatabaseManager>(DatabaseManager::Options{"data.db"});
///     repository.AddComponent<ScannerViewModel>().InScope(ComponentInstanceScope::Container);
///
/// A component provides its own class and the listed interfaces; list base interfaces too. Its constructor's
/// parameters are deduced (see `ParameterShape`), so their interfaces must be complete types at the registration.
class ComponentRepository {
public:
    /// Interfaces that have no provider here are looked up in `parent`, which must outlive this repository.
    explicit ComponentRepository(const ComponentRepository* parent = nullptr);
    ~ComponentRepository();
    Q_DISABLE_COPY_MOVE(ComponentRepository)

    template <class Component, class... Interfaces>
    ComponentRegistration AddComponent() {
        return Add(Provided<Component, Interfaces...>(),
                   &ConstructorDeduction::AddConstructors<Component, ConstructorDeduction::NoOptions>, nullptr,
                   nullptr);
    }

    /// Registers a component whose constructor takes an options object, by value or by const reference.
    template <class Component, class... Interfaces, class Options>
    ComponentRegistration AddComponent(Options options) {
        return Add(Provided<Component, Interfaces...>(), &ConstructorDeduction::AddConstructors<Component, Options>,
                   std::make_shared<Options>(std::move(options)), &typeid(Options));
    }

    /// Registers an object that exists already. The repository keeps it alive.
    template <class... Interfaces, class Component>
    ComponentRegistration AddInstance(std::shared_ptr<Component> instance) {
        return AddExisting(Provided<Component, Interfaces...>(), std::move(instance));
    }

    /// The providers of an interface in registration order. Any provider here hides all those of the parent.
    std::vector<const ComponentDescriptor*> GetComponentDescriptors(const std::type_info& interface) const;

    /// Writes this repository's own components, interfaces and dependencies as a UML 2 model in XMI.
    void CopyAsUml2ModelToStream(QIODevice& output) const;

    /// The end of the run: from now on no container creates a component of this repository or of its children, and
    /// asking for one that does not exist any more fails with `ObjectDisposedException`. Work that runs late, such as
    /// a job queued on another thread that calls a deferred dependency, thus ends instead of building afresh what the
    /// end has just taken apart. What is still alive is still handed out.
    void Close();

    const std::shared_ptr<RepositoryLife>& Life() const { return life_; }

private:
    template <class Component, class... Interfaces>
    static std::vector<ProvidedInterface> Provided() {
        return {ProvidedInterface::Of<Component, Component>(), ProvidedInterface::Of<Component, Interfaces>()...};
    }

    using AddConstructors = void (*)(std::vector<ComponentConstructor>&);

    ComponentRegistration Add(std::vector<ProvidedInterface> interfaces, AddConstructors addConstructors,
                              std::shared_ptr<void> config, const std::type_info* configType);
    ComponentRegistration AddExisting(std::vector<ProvidedInterface> interfaces, std::shared_ptr<void> instance);
    ComponentDescriptor& AddDescriptor(std::vector<ProvidedInterface> interfaces);
    /// Removes the registration made last, before anything could resolve it.
    void Withdraw(const ComponentDescriptor& descriptor);

    friend class ComponentRegistration;

    const ComponentRepository* parent_;
    const std::shared_ptr<RepositoryLife> life_;
    std::deque<ComponentDescriptor> descriptors_; // A deque keeps their addresses, which identify the registrations.
};

} // namespace Quillmark
