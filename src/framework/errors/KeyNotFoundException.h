#pragma once

#include "framework/errors/Exception.h"

namespace Quillmark {

/// A map holds no entry under the key that was asked for.
class KeyNotFoundException : public Exception {
public:
    using Exception::Exception;
};

} // namespace Quillmark
