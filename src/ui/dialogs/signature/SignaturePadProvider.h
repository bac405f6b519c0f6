#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "navigation/signature/ISignaturePadProvider.h"

namespace Quillmark {
class ComponentRepository;
}

namespace Korvid {

enum class SignaturePadStyle;

/// Opens one signature dialog at a time, each with a page and view-model of its own. Belongs to the UI thread.
class SignaturePadProvider final : public ISignaturePadProvider,
                                   public std::enable_shared_from_this<SignaturePadProvider> {
public:
    explicit SignaturePadProvider(ComponentRepository& repository) : repository_(repository) {}

    Task<std::optional<Signature>> GetSignatureAsync(QString caption, QString signatureLabel, QString legalNotice,
                                                     bool autoRotate, SignatureAcceptance accept) override;

    /// Tablets and desktops get the framed pad and keep their orientation; a phone gets the bare one, in landscape.
    static bool IsLarge();

private:
    Task<Signature> ShowAsync(QString caption, QString signatureLabel, QString legalNotice, bool autoRotate,
                              SignatureAcceptance accept);

    ComponentRepository& repository_;
    bool isDialogOpen_ = false;
    const ThreadAffinity thread_;
};

} // namespace Korvid
