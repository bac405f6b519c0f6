#pragma once

namespace Quillmark {

/// Who shares the instance of a registered component.
enum class ComponentInstanceScope {
    Container,  ///< Each container has its own instance.
    Repository, ///< One instance per registration, for as long as any container holds it.
    Global,     ///< One instance per class in the process, for as long as any container holds it.
};

} // namespace Quillmark
