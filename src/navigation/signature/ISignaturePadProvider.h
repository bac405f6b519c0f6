#pragma once

#include "framework/tasks/Task.h"
#include "navigation/signature/Signature.h"

#include <functional>
#include <optional>

namespace Korvid {

/// What a caller makes of the drawing that Done took, while the pad is still open: it gets the PNG data URL and ends
/// once the drawing is kept where it belongs. The pad closes only then, so that the keys come back to what the drawing
/// changed. A step that fails keeps the pad open with its drawing, and the pad says why.
using SignatureAcceptance = std::function<Task<>(QString imageDataUrl)>;

/// Lets the user draw a signature on a full-page dialog. Belongs to the UI thread.
class ISignaturePadProvider {
public:
    virtual ~ISignaturePadProvider() = default;

    /// `signatureLabel` is printed under the signature line and `legalNotice` at the foot of the page; `autoRotate`
    /// asks for the landscape lock on small displays; `accept`, where given, takes a drawing before the pad closes on
    /// it, and the result is then the same as without it. Nothing at once while another dialog is open.
    virtual Task<std::optional<Signature>> GetSignatureAsync(QString caption, QString signatureLabel,
                                                             QString legalNotice, bool autoRotate,
                                                             SignatureAcceptance accept = {}) = 0;
};

} // namespace Korvid
