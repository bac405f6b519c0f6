/*
 * Collects the emblem buttons under weak pointers and, when the assistant is asked for, builds a
 * popup view model, places it at the newest surviving button and starts it without awaiting its
 * end.
 */
#include "ui/shell/assistant/AssistantProvider.h"

#include "framework/tasks/Task.h"
#include "ui/shell/assistant/AssistantViewModel.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(AssistantViewModel, "Tambrel.Shell", "AssistantPopup");

void AssistantProvider::NotifyButtonAdded(QQuickItem& button) {
    thread_.Check();
    buttons_ += QPointer<QQuickItem>(&button);
}

QQuickItem* AssistantProvider::GetTopButton() const {
    thread_.Check();
    // Walks back from the newest: with A, B and C added and C destroyed, C's pointer tests false
    // and B is returned.
    for (auto button = buttons_.crbegin(); button != buttons_.crend(); ++button) {
        if (*button)
            return *button;
    }
    return nullptr;
}

std::shared_ptr<AssistantViewModel> AssistantProvider::CreateAssistantViewModel() const {
    thread_.Check();
    auto popup = Make<AssistantViewModel>();
    popup->PlaceAt(GetTopButton());
    return popup;
}

void AssistantProvider::ShowAssistant() {
    thread_.Check();
    Detach(CreateAssistantViewModel()->ShowAsync());
}

} // namespace Korvid
