#pragma once

#include "foundation/services/IComponentProvider.h"

namespace Korvid {

/// Resolves through a container of its own, which keeps what it has resolved. Any thread.
class ComponentProvider final : public IComponentProvider {
public:
    explicit ComponentProvider(Quillmark::ComponentRepository& repository) : container_(repository) {}

private:
    Quillmark::ComponentContainer& Container() override { return container_; }

    Quillmark::ComponentContainer container_;
};

} // namespace Korvid
