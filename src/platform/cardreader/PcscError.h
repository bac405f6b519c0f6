#pragma once

#include "framework/errors/Exception.h"

namespace Korvid {

/// A PC/SC call that failed, with the service's code.
class PcscException : public IOException {
public:
    PcscException(const char* call, long code);
    const long Code;
};

/// Throws a PcscException unless `code` is success.
void CheckPcsc(const char* call, long code);

} // namespace Korvid
