#include "navigation/pages/NavigationUriCustomizingError.h"

#include "foundation/texts/Texts.h"

namespace Korvid::NavigationUriCustomizingError {

namespace {

std::optional<QString> TextOf(const Value& value) {
    return value.IsString() ? std::optional(value.AsString()) : std::nullopt;
}

} // namespace

NavigationUriBuilder& SetMessageDetails(NavigationUriBuilder& builder, const QString& message,
                                        const std::optional<QString>& description, const std::optional<QString>& code) {
    ValueMap parameters{{u"message"_s, message.isNull() ? Value::Null() : Value(message)}};
    if (description)
        parameters.Append(u"description"_s, *description);
    if (code)
        parameters.Append(u"code"_s, *code);
    return builder.SetActionSpecificParameters(parameters);
}

NavigationUriBuilder& SetException(NavigationUriBuilder& builder, std::exception_ptr error) {
    SetMessageDetails(builder, Texts::General(u"ErrorTitle"_s), Texts::General(u"ErrorDescription"_s));
    return builder.SetObjectData(std::move(error), NavigationUriSerializationBehavior::SetToNull);
}

MessageDetails GetMessageDetails(const NavigationUri& uri) {
    const ValueMap& parameters = uri.ActionSpecificParameters();
    return {TextOf(parameters[u"message"]).value_or(Texts::General(u"ErrorTitle"_s)),
            TextOf(parameters[u"description"]), TextOf(parameters[u"code"])};
}

std::exception_ptr GetException(const NavigationUri& uri) {
    const std::any& attached = uri.SpecialObjectData();
    if (!attached.has_value())
        return nullptr;
    if (const auto* error = std::any_cast<std::exception_ptr>(&attached))
        return *error;
    throw InvalidCastException(u"The object attached to the error page's target is no error."_s);
}

} // namespace Korvid::NavigationUriCustomizingError
