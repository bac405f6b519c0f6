#include "screens/showcase/HandlerMock.h"

namespace Korvid {

Task<> HandlerMock::StartDownloadAsync(std::shared_ptr<AttachmentHandler>) {
    StartDownloadClicked.Raise();
    return {};
}

} // namespace Korvid
