/*
 * Turns a failed PC/SC status into an exception whose message names the call and shows the code as
 * eight hex digits.
 */
#include "platform/cardreader/PcscError.h"

#include <PCSC/pcsclite.h>

namespace Korvid {

PcscException::PcscException(const char* call, long code)
    : IOException(Format("{} failed: {} (0x{:08X})", call, pcsc_stringify_error(code), static_cast<uint32_t>(code))),
      Code(code) {}

void CheckPcsc(const char* call, long code) {
    if (code != SCARD_S_SUCCESS)
        throw PcscException(call, code);
}

} // namespace Korvid
