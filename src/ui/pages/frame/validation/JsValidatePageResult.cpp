/*
 * Turns the script's answer to a page validation into a checked native verdict, and picks the text
 * shown for a refusal.
 */
#include "ui/pages/frame/validation/JsValidatePageResult.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/texts/Texts.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/errors/Exception.h"
#include "scripting/objects/IJsObject.h"

namespace Korvid {

JsValidatePageResult JsValidatePageResult::FromScript(const IJsObject& answer) {
    // Optionals keep a property that is missing apart from one that is empty: no `result` and an
    // empty `result` fail with different exceptions.
    std::optional<QString> result, message;
    std::optional<ValueList> editMessages;
    answer.GetProperties("result", result, "message", message, "editMessages", editMessages);
    if (!result)
        throw JsApiInvalidUsageException(u"Result of the ValidatePageResult must be defined."_s);
    if (*result != u"valid" && *result != u"invalid")
        throw ArgumentException(u"'%1' is no result of a page validation"_s.arg(Excerpt(*result)));
    JsValidatePageResult verdict{.Result = *result, .Message = message.value_or(QString())};
    if (editMessages) {
        QList<JsValidatePageResultItem> items;
        // One entry that is no object rejects the whole answer, so a verdict with half of its
        // messages never gets out.
        for (const Value& entry : *editMessages) {
            const JsObjectPtr item = AsJsObject(entry);
            if (!item)
                throw JsApiInvalidUsageException(u"An entry of editMessages must be an object."_s);
            QString id, text;
            item->GetProperties("id", id, "message", text);
            items.append({id, text});
        }
        // An empty list is still stored as a list, distinct from none.
        verdict.EditMessages = std::move(items);
    }
    return verdict;
}

QString JsValidatePageResult::ReasonOf(const QString& message) {
    // Trimming serves the test alone: "  " gives the general text, while " No " is returned with
    // its spaces.
    return message.trimmed().isEmpty()
               ? Texts::General(u"EditPageSnackbarMessage_Validation_Customizing_Invalid_Default"_s)
               : message;
}

} // namespace Korvid
