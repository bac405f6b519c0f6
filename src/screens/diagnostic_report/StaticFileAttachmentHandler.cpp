/*
 * Answers the extension from the path text and turns both transfer calls into exceptions.
 */
#include "screens/diagnostic_report/StaticFileAttachmentHandler.h"

#include "framework/errors/Exception.h"

#include <QFileInfo>

namespace Korvid {

QString StaticFileAttachmentHandler::FileExtension() const {
    // Only what follows the last dot: "log.tar.gz" gives "gz".
    return QFileInfo(path_).suffix();
}

void StaticFileAttachmentHandler::StartDownloadAsync() {
    throw NotSupportedException(u"A file on this device is not downloaded."_s);
}

void StaticFileAttachmentHandler::StopDownload() {
    throw NotSupportedException(u"A file on this device is not downloaded."_s);
}

} // namespace Korvid
