#pragma once

#include "framework/errors/Exception.h"

namespace Korvid {

/// A script used a native interface wrongly. The message is English and meant for the script's author.
class JsApiInvalidUsageException : public Exception {
public:
    using Exception::Exception;
};

} // namespace Korvid
