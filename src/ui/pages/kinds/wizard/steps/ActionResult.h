#pragma once

#include <QString>

namespace Korvid {

class IJsObject;

enum class ActionValidityResult { Valid = 0, Invalid = 1 };

/// What a step's action answered: whether the wizard may go on, and otherwise what to tell the user.
class ActionResult {
public:
    /// `result` is "valid" or "invalid" in any letter case; anything else throws JsApiInvalidUsageException.
    ActionResult(const QString& result, QString message);
    static ActionResult Valid() { return ActionResult(ActionValidityResult::Valid, QString()); }
    /// An answer `{result, message}` of the script; null stands for valid.
    static ActionResult FromScript(const IJsObject* answer);

    ActionValidityResult Result() const { return result_; }
    /// Never null.
    const QString& Message() const { return message_; }
    bool IsValid() const { return result_ == ActionValidityResult::Valid; }

private:
    ActionResult(ActionValidityResult result, QString message);

    ActionValidityResult result_;
    QString message_;
};

} // namespace Korvid
