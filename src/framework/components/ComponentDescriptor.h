#pragma once

#include "framework/components/ComponentConstructor.h"
#include "framework/components/ComponentInstanceScope.h"

#include <QString>

namespace Quillmark {

class ComponentRepository;

/// An interface that a class provides, and the way from an instance of the class to it.
struct ProvidedInterface {
    const std::type_info* Type = nullptr;
    std::function<void*(void*)> Cast;

    template <class Component, class Interface>
    static ProvidedInterface Of() {
        static_assert(std::is_convertible_v<Component*, Interface*>, "The class does not implement the interface.");
        void* (*cast)(void*) = [](void* instance) -> void* {
            return static_cast<Interface*>(static_cast<Component*>(instance));
        };
        return {&typeid(Interface), cast};
    }
};

/// One registration: a class, what it provides and how it is constructed. It does not change after start-up.
struct ComponentDescriptor {
    const std::type_info* Type = nullptr;
    QString Name;
    ComponentInstanceScope Scope = ComponentInstanceScope::Repository;
    std::vector<ProvidedInterface> Interfaces; ///< The class itself first, then its interfaces.
    std::vector<ComponentConstructor> Constructors;
    std::shared_ptr<void> Config;               ///< The options object, if any.
    const std::type_info* ConfigType = nullptr; ///< The class of `Config`, null when there is none.
    ComponentRepository* Repository = nullptr;
    std::shared_ptr<ComponentRepository> PrivateRepository;

    bool ProvidesInterface(const std::type_info& interface) const;
    /// The interfaces without the class itself.
    std::vector<const std::type_info*> GetProvidedInterfaces() const;
    /// The interfaces that any constructor asks for, each once.
    std::vector<const std::type_info*> GetRequiredInterfaces() const;
    /// The part of `instance` that serves the interface, sharing ownership of the whole; null if there is none.
    std::shared_ptr<void> TryCastTo(const std::shared_ptr<void>& instance, const std::type_info& interface) const;
};

} // namespace Quillmark
