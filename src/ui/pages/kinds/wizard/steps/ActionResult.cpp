/*
 * Turns a script's answer into a verdict and a message, rejecting a result word it does not know,
 * so that callers only meet the two enum values.
 */
#include "ui/pages/kinds/wizard/steps/ActionResult.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/values/ValueExcerpt.h"
#include "scripting/objects/IJsObject.h"

namespace Korvid {

namespace {

ActionValidityResult Parse(const QString& result) {
    // "Valid" and "VALID" both match, but " valid" with a space throws.
    if (result.compare(u"valid"_s, Qt::CaseInsensitive) == 0)
        return ActionValidityResult::Valid;
    if (result.compare(u"invalid"_s, Qt::CaseInsensitive) == 0)
        return ActionValidityResult::Invalid;
    throw JsApiInvalidUsageException(u"The result of a wizard step's action must be 'valid' or 'invalid', not '"_s +
                                     Excerpt(result) + u"'."_s);
}

} // namespace

ActionResult::ActionResult(const QString& result, QString message) : ActionResult(Parse(result), std::move(message)) {}

ActionResult::ActionResult(ActionValidityResult result, QString message)
    : result_(result), message_(message.isNull() ? u""_s : std::move(message)) {}

// Only a null answer counts as valid by default: an object without a result falls back to a null
// string, which matches neither word and throws.
ActionResult ActionResult::FromScript(const IJsObject* answer) {
    if (!answer)
        return Valid();
    return ActionResult(answer->GetOr<QString>("result", QString()), answer->GetOr<QString>("message", QString()));
}

} // namespace Korvid
