#pragma once

#include <functional>
#include <memory>
#include <span>
#include <typeinfo>
#include <vector>

namespace Quillmark {

/// A dependency that is resolved at each call instead of at construction, which breaks a creation cycle.
template <class Interface>
using Deferred = std::function<std::shared_ptr<Interface>()>;

/// All providers of an interface, resolved at each call.
template <class Interface>
using DeferredAll = std::function<std::vector<std::shared_ptr<Interface>>()>;

/// Instances with their type erased. Each points to the interface that it was resolved for.
using ErasedInstances = std::vector<std::shared_ptr<void>>;

template <class Interface>
std::vector<std::shared_ptr<Interface>> CastInstances(const ErasedInstances& instances) {
    std::vector<std::shared_ptr<Interface>> result;
    for (const auto& instance : instances)
        result.push_back(std::static_pointer_cast<Interface>(instance));
    return result;
}

/// What a constructor parameter asks for.
enum class ParameterShape {
    One,         ///< `std::shared_ptr<I>`
    All,         ///< `std::vector<std::shared_ptr<I>>`
    DeferredOne, ///< `Deferred<I>`
    DeferredAll, ///< `DeferredAll<I>`
    Repository,  ///< `ComponentRepository&`
    Container,   ///< `ComponentContainer&`
    Options,     ///< The registration's options object.
};

struct ComponentParameter {
    ParameterShape Shape = ParameterShape::Options;
    const std::type_info* Type = nullptr; ///< The interface, or the parameter's own type where there is none.

    bool AsksForInterface() const { return Shape <= ParameterShape::DeferredAll; }
};

/// What the container supplies for one parameter; the shape decides which member is filled.
struct ComponentArgument {
    ErasedInstances Instances;
    std::function<ErasedInstances()> Resolve;
    void* Object = nullptr;
};

/// One way to construct a component.
struct ComponentConstructor {
    std::span<const ComponentParameter> Parameters;
    std::function<std::shared_ptr<void>(std::span<const ComponentArgument>)> Invoke;
};

} // namespace Quillmark
