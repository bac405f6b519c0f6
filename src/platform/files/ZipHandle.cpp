/*
 * Opens archives by path into an owning handle and reports a failure with the library's own text.
 */
#include "platform/files/ZipHandle.h"

#include "framework/errors/Exception.h"

#include <zip.h>

namespace Korvid {

void DiscardZip::operator()(zip* archive) const {
    zip_discard(archive);
}

ZipHandle OpenZip(const QString& path, int flags) {
    int code = 0;
    if (zip* archive = zip_open(QFile::encodeName(path).constData(), flags, &code))
        return ZipHandle(archive);
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // Copied into a QString first, because the text may belong to the error object that is
    // released next.
    const QString reason = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    throw IOException(Format("Could not open the archive '{}': {}", path, reason));
}

} // namespace Korvid
