/*
 * Escapes the text before it inserts the break tags, since escaping afterwards would turn those
 * tags into visible text.
 */
#include "ui/theme/text/PlainTextSpan.h"

#include "framework/support/Format.h"

namespace Korvid {

QString PlainTextSpan(const QString& text, const QString& style) {
    const QString escaped = text.toHtmlEscaped().remove(u'\r').replace(u'\n', "<br>"_L1);
    return Format(R"(<span style="white-space:pre-wrap;{}">{}</span>)", style, escaped);
}

} // namespace Korvid
