#include "screens/signin/container/LoginUiContainer.h"

#include "foundation/logging/Log.h"
#include "screens/signin/container/LoginUiContent.h"
#include "ui/theme/hosting/ViewRegistry.h"

#include <QTimer>

namespace Korvid {

REGISTER_VIEW(LoginUiContainer, "Tambrel.Screens", "LoginUiContainerView");
REGISTER_VIEW(LoginUiContent, "Tambrel.Screens", "LoginUiContentView");

Task<> LoginUiContainer::SetContentAsync(std::shared_ptr<ObservableObject> content) {
    // The overlay has no screen to fall back on: one that has no view leaves it empty, and it is never refused.
    if (content && !ViewRegistry::Has(*content->metaObject())) {
        const QString type = QString::fromLatin1(content->metaObject()->className());
        Log::LogWarn("WARNING: Data Template not found for type {}. Trying default template", type);
        Log::LogWarn("WARNING: Default Data Template not found for type {}", type);
        content = nullptr;
    }
    Container()->SetNewContent(Make<LoginUiContent>(std::move(content)));
    co_return;
}

std::shared_ptr<ObservableObject> LoginUiContainer::CurrentScreen() const {
    const auto content = std::dynamic_pointer_cast<LoginUiContent>(Container()->Content());
    return content ? content->Screen() : nullptr;
}

void LoginUiContainer::Hide() {
    // Queued, because the request usually comes from a button of the overlay, whose view it removes.
    QTimer::singleShot(0, this, [self = Shared(this)] { self->RequestClose.Raise(); });
}

} // namespace Korvid
