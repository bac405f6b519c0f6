#pragma once

#include "foundation/colors/ColorStyle.h"
#include "script_api/files/IAttachmentHandler.h"

#include <optional>

namespace Korvid {

/// How a transfer's state is drawn on an attachment card: the icon button, its colours and the ring around it. Each
/// part is the first row of its table whose condition holds; a missing record meets only conditions of the form "is
/// not".
struct AttachmentStatusLook {
    /// Empty where the button is hidden.
    QString Icon;
    /// The text key of what the icon says, for those who do not see it.
    QString DescriptionKey;
    ApplicationStyle IconFill;
    ApplicationStyle IconBackground;
    ApplicationStyle IconHover;
    ApplicationStyle IconTapped;
    bool IsRingVisible = false;
    ApplicationStyle RingTrack;
    ApplicationStyle RingSpinner;

    static AttachmentStatusLook Of(std::optional<IAttachmentHandler::StatusTypes> status,
                                   std::optional<IAttachmentHandler::DirectionTypes> direction, bool canStartDownload);
};

/// "pending_download", "error_temporary", "finished": the state's name with the direction while it moves, or the
/// error's kind where one is known; "unknown" without a record.
QString AttachmentStatusCaption(const IAttachmentHandler* record);

} // namespace Korvid
