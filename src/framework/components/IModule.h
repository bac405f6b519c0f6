#pragma once

namespace Quillmark {

class ComponentContainer;
class ComponentRepository;

/// A component that registers the components of one feature, so that start-up need not know them.
class IModule {
public:
    virtual ~IModule() = default;

    /// May register further modules.
    virtual void AddSubcomponents(ComponentRepository& repository) = 0;
    /// Runs once every module has added its components.
    virtual void Initialize(ComponentContainer& /*container*/) {}
};

} // namespace Quillmark
