#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace Korvid {

class IJsObject;

/// What a page's validate function may say: the page is `valid` or `invalid`.
enum class PageValidationResult { valid, invalid };

/// One message of a page's validate result, for the edit of `Id`.
struct JsValidatePageResultItem {
    QString Id;
    QString Message;
};

/// The native copy of what a page's validate function returned (`result`, `message`, `editMessages`); the page kinds
/// read it. Immutable.
struct JsValidatePageResult {
    QString Result;
    QString Message;
    /// None when the script gave no `editMessages`, which leaves the messages on show as they are.
    std::optional<QList<JsValidatePageResultItem>> EditMessages;

    /// Reads a snapshot of the script's answer. A missing `result` throws JsApiInvalidUsageException, another word
    /// than "valid" or "invalid" (letter case counts) ArgumentException.
    static JsValidatePageResult FromScript(const IJsObject& answer);

    /// What the user reads of a refusal whose reason is `message`: the message, or the general reason where it is
    /// empty or blank, since a blank snackbar leaves the user on the page without a word of why.
    static QString ReasonOf(const QString& message);
};

} // namespace Korvid
