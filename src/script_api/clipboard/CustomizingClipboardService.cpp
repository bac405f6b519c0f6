/*
 * Offers scripts two calls, one that copies a text and one that reads it back. Both hand a lambda
 * to RunOnUiThreadAsync, since the system clipboard belongs to the UI thread, and what they need
 * from this object is captured by value. CreateMessage words the notice that follows a copy.
 */
#include "script_api/clipboard/CustomizingClipboardService.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/texts/Texts.h"
#include "navigation/IViewServices.h"
#include "scripting/modules/ScriptModule.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace Korvid {

CustomizingClipboardService::CustomizingClipboardService(std::shared_ptr<IViewServices> views)
    : views_(std::move(views)) {}

std::vector<ScriptModule> CustomizingClipboardService::ProvidedInterfaces() {
    using Self = CustomizingClipboardService;
    return {{.Name = u"clipboard"_s,
             .Methods = {
                 {"SaveToClipboardAsync", this, &Self::SaveToClipboardAsync},
                 {"GetClipboardContentAsync", this, &Self::GetClipboardContentAsync},
             }}};
}

Task<> CustomizingClipboardService::SaveToClipboardAsync(std::optional<QString> value,
                                                         Undefinable<std::optional<QString>> contentDescription) {
    // Taken for an empty text, it would empty the user's clipboard and say that something had been copied.
    if (!value)
        throw JsApiInvalidUsageException(
            u"saveToClipboardAsync needs the value to copy as a text, not null or undefined."_s);
    // The lambda holds this copy of the pointer and not the service, so it does not depend on the
    // service still being there when the UI thread gets to it.
    const std::shared_ptr<IViewServices> views = views_;
    co_await views->RunOnUiThreadAsync([views, value = *value, contentDescription] {
        // The text is set before the snackbar is shown, so the message never announces a copy
        // still to come.
        QGuiApplication::clipboard()->setText(value);
        views->ShowSnackbar(CreateMessage(contentDescription), false);
    });
}

Task<std::optional<QString>> CustomizingClipboardService::GetClipboardContentAsync() {
    return views_->RunOnUiThreadAsync([]() -> std::optional<QString> {
        // The clipboard owns this object and may replace it, so the text is taken out within the
        // same call on the UI thread.
        const QMimeData* content = QGuiApplication::clipboard()->mimeData();
        if (!content || !content->hasText())
            return std::nullopt;
        return content->text();
    });
}

QString CustomizingClipboardService::CreateMessage(const Undefinable<std::optional<QString>>& contentDescription) {
    // Undefined, null and an empty text all end up as the general message, and so does "  ".
    // Trimming serves the test only: " Link " goes into the message with its spaces.
    const QString description = contentDescription.GetValueOrDefault().value_or(QString());
    if (description.trimmed().isEmpty())
        return Texts::General("CustomizingClipboardService_message_generic_content_copied_to_clipboard");
    return Texts::General("CustomizingClipboardService_message_specific_content_copied_to_clipboard", description);
}

} // namespace Korvid
