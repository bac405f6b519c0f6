/*
 * Holds the texts of an error element, filled either at once by code that met a failure or by a
 * script through Update. Update logs the texts when they differ from the stored ones, and then
 * stores them.
 */
#include "ui/elements/error/ErrorElementModel.h"

#include "foundation/logging/Log.h"
#include "foundation/texts/Texts.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/IJsObject.h"

namespace Korvid {

ErrorElementModel::ErrorElementModel() {
    SetTitle(Texts::General(u"ErrorTitle"_s));
    SetDescription(Texts::General(u"ErrorDescription"_s));
}

ErrorElementModel::ErrorElementModel(QString title, QString description, QString errorMessage, QString callstack) {
    SetTitle(std::move(title));
    SetDescription(std::move(description));
    SetErrorMessage(std::move(errorMessage));
    SetCallstack(std::move(callstack));
    // If either text is null the flag stays false, so the next Update logs even when its texts are
    // empty.
    hasTexts_ = !ErrorMessage().isNull() && !Callstack().isNull();
}

void ErrorElementModel::Update(const IJsObject& props, const IJsObject&) {
    QString message;
    QString callstack;
    props.GetProperties("errorMessage", message, "callstack", callstack);
    // A missing text becomes empty, so after an update null no longer occurs and the comparison
    // below is between real texts.
    if (message.isNull())
        message = u""_s;
    if (callstack.isNull())
        callstack = u""_s;
    // A missing text differs from every text, so a new element always logs what it shows.
    if (!hasTexts_ || message != ErrorMessage() || callstack != Callstack())
        Log::LogError("{}\n{}\n{}", Excerpt(message, MessageExcerptLength), Excerpt(callstack, MessageExcerptLength),
                      QString(75, u'-'));
    // The setters overwrite the old texts, so they must follow the comparison above. Only the log
    // gets excerpts; the model takes the texts whole.
    const ChangeBatch batch;
    SetErrorMessage(std::move(message));
    SetCallstack(std::move(callstack));
    hasTexts_ = true;
}

} // namespace Korvid
