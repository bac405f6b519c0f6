#pragma once

#include "framework/components/ComponentConstructor.h"

#include <array>
#include <bit>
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

/// For trying a constructor out. All positions and components share one type, since that is far quicker to compile.
template <class Options, std::size_t>
using Probe = Placeholder<Signature<void, Options, 1>, 0>;

template <class Component, class Options, class Indices>
inline constexpr bool Accepts = false;

template <class Component, class Options, std::size_t... Index>
inline constexpr bool Accepts<Component, Options, std::index_sequence<Index...>> =
    __is_constructible(Component, Probe<Options, Index>...);

/// Bit n says that the class can be constructed from n arguments.
template <class Component, class Options, std::size_t... Count>
constexpr unsigned AcceptedCounts(std::index_sequence<Count...>) {
    return ((unsigned{Accepts<Component, Options, std::make_index_sequence<Count>>} << Count) | ...);
}

template <class Component, class Candidate, std::size_t... Index>
std::shared_ptr<void> Construct([[maybe_unused]] std::span<const ComponentArgument> arguments) {
    return std::make_shared<Component>(Placeholder<Candidate, Index>(arguments[Index])...);
}

template <class Component, class Options, std::size_t... Index>
ComponentConstructor Describe(std::index_sequence<Index...>) {
    using Candidate = Signature<Component, Options, sizeof...(Index)>;
    return {Candidate::Parameters, &Construct<Component, Candidate, Index...>};
}

/// The injectable constructors of a class, shortest first. A default argument gives a second, shorter one.
template <class Component, class Options,
          unsigned Counts = AcceptedCounts<Component, Options>(std::make_index_sequence<MaxParameters + 1>())>
void AddConstructors(std::vector<ComponentConstructor>& constructors) {
    static_assert(Counts != 0,
                  "A component needs a public constructor whose parameters are shared_ptr<I>, vector<shared_ptr<I>>, "
                  "Deferred<I>, DeferredAll<I>, ComponentRepository&, ComponentContainer& or the options given at "
                  "registration. It must not be abstract, and two constructors must differ in length.");
    if constexpr (Counts != 0)
        constructors.push_back(Describe<Component, Options>(std::make_index_sequence<std::countr_zero(Counts)>()));
    if constexpr (constexpr unsigned longer = Counts & (Counts - 1); longer != 0)
        AddConstructors<Component, Options, longer>(constructors);
}

} // namespace ConstructorDeduction
} // namespace Quillmark
