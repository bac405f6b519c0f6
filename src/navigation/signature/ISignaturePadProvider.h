#pragma once

#include "framework/tasks/Task.h"
#include "navigation/signature/Signature.h"

#include <optional>

namespace Korvid {

/// Lets the user draw a signature on a full-page dialog. Belongs to the UI thread.
class ISignaturePadProvider {
public:
    virtual ~ISignaturePadProvider() = default;

    /// `signatureLabel` is printed under the signature line and `legalNotice` at the foot of the page; `autoRotate`
    /// asks for the landscape lock on small displays. Nothing at once while another dialog is open.
    virtual Task<std::optional<Signature>> GetSignatureAsync(QString caption, QString signatureLabel,
                                                             QString legalNotice, bool autoRotate) = 0;
};

} // namespace Korvid
