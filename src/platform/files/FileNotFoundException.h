#pragma once

#include "framework/errors/Exception.h"

namespace Korvid {

/// An input/output error because a file or folder that was to be opened, read or moved is not there.
class FileNotFoundException : public IOException {
public:
    using IOException::IOException;
};

} // namespace Korvid
