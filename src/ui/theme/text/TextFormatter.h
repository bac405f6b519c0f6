#pragma once

#include "ui/theme/text/FormattedText.h"

namespace Korvid {

class Value;

namespace TextFormatter {

/// Reads a script's description, on the UI thread: a plain value, a snapshot of one part (`text`, `formatting`,
/// `actionAsync`), or of an array of texts and parts. Throws JsApiInvalidUsageException for any other element. A
/// tapped part's failing action goes to the error page.
std::shared_ptr<FormattedText> FormatCustomizingInput(const Value& input);

} // namespace TextFormatter

} // namespace Korvid
