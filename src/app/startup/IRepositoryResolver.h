#pragma once

namespace Quillmark {
class ComponentRepository;
}

namespace Korvid {

/// Where the application's lifecycle gets the components from.
class IRepositoryResolver {
public:
    virtual ~IRepositoryResolver() = default;

    /// Built on the first call; the same one afterwards.
    virtual Quillmark::ComponentRepository& GetRepository() = 0;
};

} // namespace Korvid
