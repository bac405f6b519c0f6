/*
 * Turns a request for an interface into component instances, creating what does not exist yet.
 * `ResolveOne` relies on `ResolveAll`, which asks `Claim` for each registered provider; `Claim`
 * reuses a held or shared instance or calls `Create`, whose `ArgumentFor` resolves the
 * constructor's parameters and so leads back to the start. The holders own the instances for one
 * container, while process-wide weak tables let several containers find the same one. All of this
 * state is guarded by a single recursive lock. `Release` cuts the resolver off from its container,
 * after which it still resolves but keeps nothing.
 */
#include "framework/components/ComponentResolver.h"

#include "framework/components/ComponentRepository.h"
#include "framework/components/ResolveComponentException.h"
#include "framework/contracts/DbC.h"
#include "framework/errors/Exception.h"
#include "framework/support/TypeName.h"

#include <QScopeGuard>
#include <QStringList>

#include <algorithm>
#include <map>
#include <mutex>
#include <typeindex>

namespace Quillmark {

namespace {

/// What all containers have in common. The lock is recursive because a constructor may resolve.
struct ProcessState {
    // Held while constructors run, so a constructor must not wait for another thread that is
    // itself resolving: that thread cannot go on until the constructor returns.
    std::recursive_mutex Mutex;
    /// The process's, not a container's: a constructor that asks a container of its own for its own component thus
    /// fails as a cycle, where it would otherwise make that component again and again without end.
    std::vector<const ComponentDescriptor*> ResolveStack;
    // Weak, so that these tables never keep a component alive. An instance lasts as long as some
    // claim on it; a slot that has expired makes `Claim` create a new one.
    std::map<const ComponentDescriptor*, std::weak_ptr<ComponentInstance>> RepositoryInstances;
    // Keyed by class, not by registration: two repositories that both register a class with the
    // scope `Global` share one instance of it.
    std::map<std::type_index, std::weak_ptr<ComponentInstance>> GlobalInstances;
};

ProcessState& Process() {
    static auto* const state = new ProcessState; // Never destroyed: a container may be released during exit.
    return *state;
}

/// Where the instance of a registration is shared; null for the scope `Container`.
std::weak_ptr<ComponentInstance>* SharedSlot(const ComponentDescriptor& descriptor) {
    switch (descriptor.Scope) {
    case ComponentInstanceScope::Repository:
        // The subscript adds an empty slot on the first request. `Claim` keeps the returned
        // pointer while a constructor runs and may add more slots; that works because a `std::map`
        // never moves its elements.
        return &Process().RepositoryInstances[&descriptor];
    case ComponentInstanceScope::Global:
        return &Process().GlobalInstances[*descriptor.Type];
    case ComponentInstanceScope::Container:
        break;
    }
    return nullptr;
}

// Throws if the component is already under construction. If A needs B and B needs A, the stack
// holds A and B when A is asked for again, and the message shows A -> B -> A. The stack needs no
// thread id, since whoever reads it holds the lock.
void CheckRecursion(const ComponentDescriptor& descriptor) {
    const auto& stack = Process().ResolveStack;
    if (std::ranges::find(stack, &descriptor) == stack.end())
        return;
    QStringList chain;
    for (const auto* pending : stack)
        chain.append(pending->Name);
    chain.append(descriptor.Name);
    throw InvalidOperationException(
        Format("Recursion during creation of component '{}':\n{}", descriptor.Name, chain.join(" -> ")));
}

QString ParameterText(const ComponentParameter& parameter) {
    const QString type = ShortTypeName(*parameter.Type);
    switch (parameter.Shape) {
    case ParameterShape::All:
        return type + "[]";
    case ParameterShape::DeferredOne:
        return Format("Deferred<{}>", type);
    case ParameterShape::DeferredAll:
        return Format("DeferredAll<{}>", type);
    default:
        return type;
    }
}

// Shows the whole signature along with the parameter that failed, so that overloads of one
// constructor can be told apart in the message.
QString Diagnosis(const QString& name, const ComponentConstructor& constructor,
                  const ComponentParameter& unresolvable) {
    QStringList parameters;
    for (const auto& parameter : constructor.Parameters)
        parameters.append(ParameterText(parameter));
    return Format("{}({}): parameter '{}' cannot be resolved. Make sure there is a registered component providing this "
                  "interface.",
                  name, parameters.join(", "), ParameterText(unresolvable));
}

} // namespace

ComponentResolver::ComponentResolver(ComponentRepository& repository, ComponentContainer& container)
    : repository_(repository), life_(repository.Life()), container_(&container) {}

void ComponentResolver::ChangeLife(const std::function<void()>& change) {
    const std::lock_guard lock(Process().Mutex);
    change();
}

// Must come before any use of `repository_`, which is a plain reference and dangles once the
// repository is gone. The shared life record can still be read then.
void ComponentResolver::CheckRepositoryAlive() const {
    if (!life_->Alive)
        throw ObjectDisposedException("Cannot access a disposed object.");
}

// `interfaces` must not be empty: its first entry gives the type under which the object appears in
// messages.
void ComponentResolver::AddExternal(std::shared_ptr<void> instance, std::vector<ProvidedInterface> interfaces) {
    DbC::AssureArgumentNotNull(instance, "instance");
    const std::lock_guard lock(Process().Mutex);
    auto& external = externals_.emplace_back();
    // Read before the next line moves the list away.
    external.Descriptor.Type = interfaces.front().Type;
    external.Descriptor.Interfaces = std::move(interfaces);
    external.Instance = std::move(instance);
}

// Looks at registrations only and creates nothing, so true does not promise that the provider's
// own constructor can be satisfied.
bool ComponentResolver::CanResolve(const std::type_info& interface) const {
    const std::lock_guard lock(Process().Mutex);
    CheckRepositoryAlive();
    const auto provides = [&](const External& external) { return external.Descriptor.ProvidesInterface(interface); };
    return std::ranges::any_of(externals_, provides) || !repository_.GetComponentDescriptors(interface).empty();
}

std::vector<const ComponentDescriptor*> ComponentResolver::ComponentInstances() const {
    const std::lock_guard lock(Process().Mutex);
    std::vector<const ComponentDescriptor*> descriptors;
    for (const auto& holder : holders_)
        descriptors.push_back(holder.Descriptor);
    return descriptors;
}

ErasedInstances ComponentResolver::ExternalInstances() const {
    const std::lock_guard lock(Process().Mutex);
    ErasedInstances instances;
    for (const auto& external : externals_)
        instances.push_back(external.Instance);
    return instances;
}

std::shared_ptr<void> ComponentResolver::ResolveOne(const std::type_info& interface,
                                                    const ComponentProgress& progress) {
    // Creates every provider before the number is checked, so with two registered providers both
    // constructors have run by the time the exception is thrown.
    const auto instances = ResolveAll(interface, progress);
    if (instances.empty()) {
        throw ResolveComponentException(
            Format("There is no component that implements the interface {}.There must be exactly one.",
                   FullTypeName(interface)));
    }
    if (instances.size() > 1) {
        throw ResolveComponentException(
            Format("There are multiple components that implement the interface {}.There must "
                   "be exactly one.\n\nThe following components implement the interface:\n{}",
                   FullTypeName(interface), ProviderNames(interface)));
    }
    return instances.front();
}

// External instances come first, then the repository's providers in registration order. Without a
// provider the result is empty, which is no error here; `ResolveOne` makes it one.
ErasedInstances ComponentResolver::ResolveAll(const std::type_info& interface, const ComponentProgress& progress) {
    const std::lock_guard lock(Process().Mutex);
    CheckRepositoryAlive();
    ErasedInstances instances;
    for (const auto& external : externals_) {
        if (auto instance = external.Descriptor.TryCastTo(external.Instance, interface))
            instances.push_back(std::move(instance));
    }
    for (const auto* descriptor : repository_.GetComponentDescriptors(interface)) {
        auto instance = descriptor->TryCastTo(Claim(*descriptor, progress)->Target, interface);
        if (!instance) {
            throw InvalidOperationException(Format("Requested interface type '{}' not supported by component '{}'",
                                                   FullTypeName(interface), FullTypeName(*descriptor->Type)));
        }
        instances.push_back(std::move(instance));
    }
    return instances;
}

// Resets the holders from first to last. If A needed B, A has index 0 and B index 1, so A gives up
// its claim while B is still held. The externals go last, when this function returns. Emptying the
// holders also breaks the ownership cycle between this resolver and a component that stores a
// deferred dependency.
void ComponentResolver::Release() {
    std::vector<Holder> holders;
    std::vector<External> externals;
    {
        const std::lock_guard lock(Process().Mutex);
        container_ = nullptr;
        holders.swap(holders_);
        externals.swap(externals_); // An external instance may own a component that leads back here.
    }
    // Outside the lock: a destructor may join a thread that is resolving.
    for (auto& holder : holders)
        holder.Instance.reset();
}

bool ComponentResolver::IsReleased() const {
    const std::lock_guard lock(Process().Mutex);
    return container_ == nullptr;
}

std::shared_ptr<ComponentInstance> ComponentResolver::Claim(const ComponentDescriptor& descriptor,
                                                            const ComponentProgress& progress) {
    // Has to come first: a component under construction already has a holder, but one with a null
    // instance, and would otherwise be created a second time.
    CheckRecursion(descriptor);
    if (container_) {
        // Adds the holder before creation starts, which is what puts a component ahead of its
        // dependencies in `holders_`.
        const std::size_t index = HolderIndex(descriptor);
        if (holders_[index].Instance)
            return holders_[index].Instance;
    }

    // The closed check follows the look into the shared slot, so closing a repository blocks new
    // instances but not those still alive. If `Create` throws, neither the slot nor the holder is
    // set, and the next request tries again.
    auto* const shared = SharedSlot(descriptor);
    auto instance = shared ? shared->lock() : nullptr;
    if (!instance && life_->IsClosed())
        throw ObjectDisposedException(Format("Cannot create component {}: its repository is closed.", descriptor.Name));
    if (!instance)
        instance = Create(descriptor, progress);
    if (shared)
        *shared = instance;
    // A released resolver claims nothing: it would hold the instance for as long as a deferred dependency exists.
    if (container_)
        holders_[HolderIndex(descriptor)].Instance = instance; // Looked up again: the constructor ran in between.
    return instance;
}

// Returns an index, since a reference into the vector would not survive its growth during nested
// resolution. May be called only while `container_` is set, because a new holder raises the
// container's event. The event comes before the component exists.
std::size_t ComponentResolver::HolderIndex(const ComponentDescriptor& descriptor) {
    const auto found = std::ranges::find(holders_, &descriptor, &Holder::Descriptor);
    if (found != holders_.end())
        return static_cast<std::size_t>(found - holders_.begin());
    holders_.push_back({&descriptor, nullptr});
    const std::size_t index = holders_.size() - 1; // Before the handlers, which may resolve.
    container_->ComponentInstanceAdded.Raise(descriptor);
    return index;
}

std::shared_ptr<ComponentInstance> ComponentResolver::Create(const ComponentDescriptor& descriptor,
                                                             const ComponentProgress& progress) {
    Process().ResolveStack.push_back(&descriptor);
    // Pops on an exception as well; a leftover entry would make each later request for this
    // component look like a recursion.
    const auto pop = qScopeGuard([] { Process().ResolveStack.pop_back(); });

    const auto& constructor = ChooseConstructor(descriptor);
    // All dependencies are complete before the component's own constructor runs.
    std::vector<ComponentArgument> arguments;
    for (const auto& parameter : constructor.Parameters)
        arguments.push_back(ArgumentFor(parameter, descriptor, progress));

    auto instance = std::make_shared<ComponentInstance>();
    // Must follow the argument loop, which fills the holders that are copied here; earlier, the
    // claims would be null. A released resolver has no holders to copy from.
    if (container_)
        ClaimDependencies(constructor, *instance);
    // Reported right before the constructor call, so dependencies are named first: if A needs B,
    // the reports are B, then A.
    if (progress)
        progress(descriptor.Name);
    instance->Target = constructor.Invoke(arguments);
    return instance;
}

// Constructors are stored shortest first, so walking backwards prefers the longest. With
// constructors of one and three parameters, the one with three is tried first, and the other
// serves if an interface is missing. There is no fallback when a chosen constructor's dependency
// later fails to be created. The diagnoses are prepended to list the shortest first again.
const ComponentConstructor& ComponentResolver::ChooseConstructor(const ComponentDescriptor& descriptor) const {
    QStringList diagnoses;
    for (auto longest = descriptor.Constructors.rbegin(); longest != descriptor.Constructors.rend(); ++longest) {
        const auto* unresolvable = FirstUnresolvable(*longest);
        if (!unresolvable)
            return *longest;
        diagnoses.prepend(Diagnosis(descriptor.Name, *longest, *unresolvable));
    }
    throw ResolveComponentException(Format(
        "No valid constructor could be found for component {}. Make sure, that all component interfaces are "
        "marked with the ComponentInterface attribute\n\nDetailed information for the different constructors:\n{}",
        descriptor.Name, diagnoses.join('\n')));
}

// `All` and `DeferredAll` accept having no provider and get an empty list. `DeferredOne` is
// checked now although it is resolved later, so a missing registration shows at creation and not
// at the first call.
const ComponentParameter* ComponentResolver::FirstUnresolvable(const ComponentConstructor& constructor) const {
    for (const auto& parameter : constructor.Parameters) {
        const bool needsProvider =
            parameter.Shape == ParameterShape::One || parameter.Shape == ParameterShape::DeferredOne;
        if (needsProvider && !CanResolve(*parameter.Type))
            return &parameter;
    }
    return nullptr;
}

ComponentArgument ComponentResolver::ArgumentFor(const ComponentParameter& parameter,
                                                 const ComponentDescriptor& descriptor,
                                                 const ComponentProgress& progress) {
    const std::type_info* type = parameter.Type;
    ComponentArgument argument;
    switch (parameter.Shape) {
    case ParameterShape::One:
        argument.Instances = {ResolveOne(*type, progress)};
        break;
    case ParameterShape::All:
        argument.Instances = ResolveAll(*type, progress);
        break;
    case ParameterShape::DeferredOne:
        // Owning the resolver keeps the call usable after the container is gone. Deferring also
        // permits mutual dependencies: A may take a deferred B while B takes A, provided that A
        // does not make the call in its constructor, where it would still count as a recursion.
        argument.Resolve = [self = shared_from_this(), type, progress] {
            return ErasedInstances{self->ResolveOne(*type, progress)};
        };
        break;
    case ParameterShape::DeferredAll:
        argument.Resolve = [self = shared_from_this(), type, progress] { return self->ResolveAll(*type, progress); };
        break;
    case ParameterShape::Repository:
        argument.Object = descriptor.PrivateRepository ? descriptor.PrivateRepository.get() : descriptor.Repository;
        break;
    case ParameterShape::Container:
        // Null when a deferred call creates the component after `Release`.
        argument.Object = DbC::AssureNotNull(container_, "The container of component {} is disposed", descriptor.Name);
        break;
    case ParameterShape::Options:
        argument.Object = descriptor.Config.get();
        break;
    }
    return argument;
}

// Suppose containers 1 and 2 share A, which uses B, both with the scope `Repository`. When
// container 1 is released, container 2's claim on A still holds B, so a later request for B finds
// the same one. Deferred parameters are skipped because they may not have been created yet;
// external instances are not components and have no claim.
void ComponentResolver::ClaimDependencies(const ComponentConstructor& constructor, ComponentInstance& instance) {
    for (const auto& parameter : constructor.Parameters) {
        if (parameter.Shape != ParameterShape::One && parameter.Shape != ParameterShape::All)
            continue;
        for (const auto* provider : repository_.GetComponentDescriptors(*parameter.Type))
            instance.Dependencies.push_back(holders_[HolderIndex(*provider)].Instance);
    }
}

QString ComponentResolver::ProviderNames(const std::type_info& interface) const {
    const std::lock_guard lock(Process().Mutex);
    QStringList names;
    for (const auto& external : externals_) {
        if (external.Descriptor.ProvidesInterface(interface))
            names.append(FullTypeName(*external.Descriptor.Type));
    }
    for (const auto* descriptor : repository_.GetComponentDescriptors(interface))
        names.append(FullTypeName(*descriptor->Type));
    // A class registered twice is listed once, so the message about multiple components may show a
    // single name.
    names.removeDuplicates();
    return names.join('\n');
}

} // namespace Quillmark
