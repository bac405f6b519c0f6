/*
 * Names a transfer result in text, as the error reports of the transfers send it.
 */
#include "attachments/backends/IDownloadManagerBackend.h"

namespace Korvid {

QString ToString(IDownloadManagerBackend::Result result) {
    using enum IDownloadManagerBackend::Result;
    switch (result) {
    case Success:
        return u"Success"_s;
    case Unauthorized:
        return u"Unauthorized"_s;
    case FileNotFound:
        return u"FileNotFound"_s;
    case Error:
        return u"Error"_s;
    case Canceled:
        return u"Canceled"_s;
    case BadRequest:
        return u"BadRequest"_s;
    case MemoryException:
        return u"MemoryException"_s;
    }
    // A value outside the cases above comes out as its number, so 99 would give "99".
    return QString::number(int(result));
}

} // namespace Korvid
