/*
 * Turns a script's value into the parts of a FormattedText. FormatCustomizingInput decides which
 * elements there are, and ReadPart makes a part of each or skips it. Null or undefined gives no
 * parts, and any other value that is no object gives one part with its string form.
 */
#include "ui/theme/text/TextFormatter.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "scripting/objects/IJsObject.h"
#include "ui/theme/actions/JsActionsUtil.h"

namespace Korvid::TextFormatter {
namespace {

/// Texts from translation tables spell a line break as two characters.
QString WithLineBreaks(QString text) {
    return text.replace("\\n"_L1, "\r\n"_L1);
}

// An object without a text gives an empty result, which the caller skips; an element that is
// neither string nor object throws.
std::optional<FormattedText::Part> ReadPart(const Value& element) {
    if (element.IsString())
        return FormattedText::Part{WithLineBreaks(element.AsString())};
    const JsObjectPtr object = AsJsObject(element);
    if (!object)
        throw JsApiInvalidUsageException("Text Formatting has an invalid type");
    const auto text = object->Get<std::optional<QString>>("text");
    if (!text)
        return std::nullopt;

    const auto formatting = object->Get<std::optional<QString>>("formatting");
    // Any formatting sets the last flag, but only "bold" sets the one before it: "italic" gives
    // false, true.
    FormattedText::Part part{WithLineBreaks(*text), formatting == u"bold"_s, formatting.has_value()};
    if (const auto action = object->GetOr<JsFunctionPtr>("actionAsync", nullptr))
        part.OnTapped = [action] {
            return JsActionsUtil::CallActionAsync(action, JsActionsUtil::ThrownMessage(u"TextFormatter.ActionAsync"_s));
        };
    return part;
}

} // namespace

std::shared_ptr<FormattedText> FormatCustomizingInput(const Value& input) {
    QList<FormattedText::Part> parts;
    if (const JsObjectPtr object = AsJsObject(input)) {
        // A single object is wrapped in a list, so that it takes the same path as an array's
        // elements.
        for (const Value& element : object->IsArray() ? object->ToArray() : ValueList{input}) {
            if (auto part = ReadPart(element))
                parts += std::move(*part);
        }
    } else if (!input.IsNullOrUndefined()) {
        parts += {input.ToString()};
    }
    return Make<FormattedText>(std::move(parts));
}

} // namespace Korvid::TextFormatter
