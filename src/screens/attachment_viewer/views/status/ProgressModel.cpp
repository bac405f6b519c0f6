/*
 * Builds the text and the fraction of a waiting or running transfer from what its handler reports.
 */
#include "screens/attachment_viewer/views/status/ProgressModel.h"

#include "foundation/texts/ByteSizeText.h"
#include "foundation/texts/Texts.h"
#include "script_api/files/AttachmentElementsUtility.h"

namespace Korvid {

QString ProgressModel::GetProgressText(std::optional<qint64> transferredSize, std::optional<qint64> totalSize) {
    // A size that is not known yet is written as zero bytes, so both places of the text are
    // filled.
    return Texts::General(u"AttachmentViewer_Progress"_s, ByteSizeText(transferredSize.value_or(0)),
                          ByteSizeText(totalSize.value_or(0)));
}

QString ProgressModel::ComputeText() const {
    // A waiting transfer gets a fixed text, whatever sizes its handler already reports.
    if (IsPending())
        return Texts::General(u"AttachmentViewer_Pending"_s);
    return GetProgressText(AttachmentHandler()->TransferredSize(), AttachmentHandler()->TotalSize());
}

double ProgressModel::ComputePercent() const {
    const IAttachmentHandler& handler = *AttachmentHandler();
    return AttachmentElementsUtility::GetPercentage(handler.Status(), handler.TransferredSize(), handler.TotalSize());
}

} // namespace Korvid
