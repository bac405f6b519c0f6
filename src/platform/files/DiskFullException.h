#pragma once

#include "framework/errors/Exception.h"

namespace Korvid {

/// An input/output error because the file system has no room left.
class DiskFullException : public IOException {
public:
    using IOException::IOException;
};

} // namespace Korvid
