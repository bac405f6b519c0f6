#pragma once

#include "framework/components/IApplicationLoader.h"

namespace Quillmark {

/// Finds and runs the registration modules, on the UI thread during start-up.
class ApplicationLoader final : public IApplicationLoader {
public:
    explicit ApplicationLoader(ComponentRepository& repository) : repository_(repository) {}

    void ResolveModules(ComponentContainer& container) override;
    int Run() override;

private:
    ComponentRepository& repository_;
};

} // namespace Quillmark
