#pragma once

#include <QString>

namespace Korvid {

/// A plain text as one span of a rich label, styled by the CSS declarations `style` (such as "color:#ff102030;"): its
/// markup characters escaped, and its spaces and line breaks kept as written, where rich text would fold them into one
/// space. Every label in `Text.RichText` that shows a script's or a record's text builds it from these; a label in
/// `Text.StyledText` cannot, as that format ignores the style of a span: it takes StyledTextParts.
QString PlainTextSpan(const QString& text, const QString& style = {});

} // namespace Korvid
