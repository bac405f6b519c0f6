#pragma once

#include "framework/errors/Exception.h"

namespace Quillmark {

/// An interface has no provider or several, or a component has no constructor that can be satisfied.
class ResolveComponentException : public Exception {
public:
    using Exception::Exception;
};

} // namespace Quillmark
