#pragma once

#include "framework/components/ComponentConstructor.h"

#include <array>
#include <type_traits>
#include <utility>

namespace Quillmark {

class ComponentContainer;
class ComponentRepository;

// C++ cannot list a constructor's parameters, but it can try to call one with placeholders that convert to every
// injectable type. The conversion that the compiler picks for each position notes its type in a table before main()
// runs, so the container knows every signature without constructing anything.
namespace ConstructorDeduction {

inline constexpr std::size_t MaxParameters = 24;

/// Stands for the options type of a registration that has none.
struct NoOptions {};

template <class Component, class OptionsType, std::size_t Count>
struct Signature {
    using Options = OptionsType;
    static inline constinit std::array<ComponentParameter, Count> Parameters{};

    template <std::size_t Index, ParameterShape Shape, class Type>
    static inline const bool Noted = (Parameters[Index] = {Shape, &typeid(Type)}, true);
};

/// Converts the supplied argument to whatever parameter number `Index` of a constructor asks for.
template <class Signature, std::size_t Index>
class Placeholder {
public:
    explicit Placeholder(const ComponentArgument& argument) : argument_(argument) {}

    template <class Interface>
    operator std::shared_ptr<Interface>() const {
        Note<ParameterShape::One, Interface>();
        return std::static_pointer_cast<Interface>(argument_.Instances.front());
    }

    template <class Interface>
    operator std::vector<std::shared_ptr<Interface>>() const {
        Note<ParameterShape::All, Interface>();
        return CastInstances<Interface>(argument_.Instances);
    }

    template <class Interface>
    operator Deferred<Interface>() const {
        Note<ParameterShape::DeferredOne, Interface>();
        return [resolve = argument_.Resolve] { return std::static_pointer_cast<Interface>(resolve().front()); };
    }

    template <class Interface>
    operator DeferredAll<Interface>() const {
        Note<ParameterShape::DeferredAll, Interface>();
        return [resolve = argument_.Resolve] { return CastInstances<Interface>(resolve()); };
    }

    template <class Type>
        requires std::is_same_v<Type, ComponentRepository> || std::is_same_v<Type, ComponentContainer>
    operator Type&() const {
        Note<std::is_same_v<Type, ComponentRepository> ? ParameterShape::Repository : ParameterShape::Container,
             Type>();
        return *static_cast<Type*>(argument_.Object);
    }

    operator const typename Signature::Options &() const {
        Note<ParameterShape::Options, typename Signature::Options>();
        return *static_cast<const typename Signature::Options*>(argument_.Object);
    }

private:
    template <ParameterShape Shape, class Type>
    static void Note() {
        static_cast<void>(Signature::template Noted<Index, Shape, Type>);
    }

    const ComponentArgument& argument_;
};

template <class Component, class Options, std::size_t... Index>
constexpr bool Accepts(std::index_sequence<Index...>) {
    return std::is_constructible_v<Component, Placeholder<Signature<Component, Options, sizeof...(Index)>, Index>...>;
}

template <class Component, class Options, std::size_t... Index>
void AddIfAccepted(std::vector<ComponentConstructor>& constructors, std::index_sequence<Index...>) {
    using Candidate = Signature<Component, Options, sizeof...(Index)>;
    if constexpr (std::is_constructible_v<Component, Placeholder<Candidate, Index>...>) {
        std::shared_ptr<void> (*invoke)(std::span<const ComponentArgument>) =
            []([[maybe_unused]] std::span<const ComponentArgument> arguments) -> std::shared_ptr<void> {
            return std::make_shared<Component>(Placeholder<Candidate, Index>(arguments[Index])...);
        };
        constructors.push_back({Candidate::Parameters, invoke});
    }
}

template <class Component, class Options, std::size_t... Count>
std::vector<ComponentConstructor> Collect(std::index_sequence<Count...>) {
    static_assert((Accepts<Component, Options>(std::make_index_sequence<Count>()) || ...),
                  "A component needs a public constructor whose parameters are shared_ptr<I>, vector<shared_ptr<I>>, "
                  "Deferred<I>, DeferredAll<I>, ComponentRepository&, ComponentContainer& or the options given at "
                  "registration. It must not be abstract, and two constructors must differ in length.");
    std::vector<ComponentConstructor> constructors;
    (AddIfAccepted<Component, Options>(constructors, std::make_index_sequence<Count>()), ...);
    return constructors;
}

/// The injectable constructors of a class, shortest first. A default argument gives a second, shorter one.
template <class Component, class Options>
std::vector<ComponentConstructor> ConstructorsOf() {
    return Collect<Component, Options>(std::make_index_sequence<MaxParameters + 1>());
}

} // namespace ConstructorDeduction
} // namespace Quillmark
