/*
 * Turns a download request into an event, leaving the record passed in unused.
 */
#include "screens/showcase/HandlerMock.h"

namespace Korvid {

Task<> HandlerMock::StartDownloadAsync(std::shared_ptr<AttachmentHandler>) {
    thread_.Check();
    StartDownloadClicked.Raise();
    return {};
}

} // namespace Korvid
