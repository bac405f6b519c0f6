/*
 * Hands the composite's settings to the plain signature edit and then checks the current value
 * against them.
 */
#include "ui/edits/signature/named/EmbeddedSingleSignatureEditModel.h"

namespace Korvid {

void EmbeddedSingleSignatureEditModel::SetValues(const QString& caption, const QString& legalNotice,
                                                 bool signatureRequired, OpenCheck isOpenSignaturePadAllowed,
                                                 std::optional<bool> isCaptionEmphasized, bool autoRotate) {
    SingleSignatureEditModel::SetValues(caption, {}, legalNotice, signatureRequired,
                                        std::move(isOpenSignaturePadAllowed), autoRotate);
    SetIsCaptionEmphasized(isCaptionEmphasized);
    // Comes last, as the check has to see the requirement and the caption that were just set.
    ValidateCurrentValueNative(false);
}

} // namespace Korvid
