/*
 * Chooses the one view for the strip by precedence: the provider's, then the sign-in notice, then
 * the disclaimer. Closing a text clears the value it was made from, so the next evaluation falls
 * through to whatever comes after it.
 */
#include "ui/shell/frames/PermanentNotification.h"

#include "ui/shell/frames/DisclaimerViewModel.h"
#include "ui/shell/frames/IPermanentNotificationProvider.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(DisclaimerViewModel, "Tambrel.Shell", "DisclaimerView");

PermanentNotification::PermanentNotification(std::shared_ptr<IPermanentNotificationProvider> provider,
                                             std::optional<QString> disclaimer)
    : provider_(std::move(provider)) {
    SetDisclaimer(std::move(disclaimer));
}

std::shared_ptr<ObservableObject> PermanentNotification::GetPermanentNotificationView() {
    if (provider_) {
        if (auto view = provider_->View())
            return view;
    }
    if (const std::optional<QString> notice = SignInNotice()) {
        // The view-model may outlive this object. The callback holds only a raw pointer, so it
        // tests the lifetime token first and does nothing once that has expired.
        return Make<DisclaimerViewModel>(*notice, [this, lifetime = Lifetime()] {
            if (!lifetime.expired())
                SetSignInNotice(std::nullopt);
        });
    }
    const std::optional<QString> disclaimer = Disclaimer();
    if (!disclaimer)
        return nullptr;
    return Make<DisclaimerViewModel>(*disclaimer, [this, lifetime = Lifetime()] {
        if (!lifetime.expired())
            SetDisclaimer(std::nullopt);
    });
}

} // namespace Korvid
