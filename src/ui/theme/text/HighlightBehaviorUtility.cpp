/*
 * Builds a pattern from a search text and finds the spans of a text that match a pattern, ignoring
 * case.
 */
#include "ui/theme/text/HighlightBehaviorUtility.h"

#include "foundation/logging/Log.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/errors/Exception.h"

#include <QRegularExpression>

namespace Korvid::HighlightBehaviorUtility {

QString PhraseOrWordsPattern(const QString& searchText) {
    QStringList alternatives = searchText.split(u' ', Qt::SkipEmptyParts);
    // The phrase goes first because the regex takes the first alternative that matches: "red car"
    // becomes "red car|red|car" and is marked as one span.
    if (alternatives.size() > 1)
        alternatives.prepend(searchText.trimmed());
    // Escaping makes "c++" match literally instead of acting as regex syntax.
    for (QString& alternative : alternatives)
        alternative = QRegularExpression::escape(alternative);
    return alternatives.join(u'|');
}

QList<Span> Highlight(const QString& text, const QString& pattern) {
    if (text.isEmpty() || pattern.isEmpty())
        return {};
    const QRegularExpression expression(pattern, QRegularExpression::CaseInsensitiveOption |
                                                     QRegularExpression::UseUnicodePropertiesOption);
    if (!expression.isValid()) {
        Log::LogErrorException(
            std::make_exception_ptr(FormatException(expression.errorString())),
            Format("Regex for Search highlighting failed with an error. Regex was: {} Current Field to "
                   "match was: {} Result will be shown without highlighting.",
                   Excerpt(pattern), Excerpt(text)));
        return {};
    }
    QList<Span> spans;
    for (const QRegularExpressionMatch& match : expression.globalMatch(text)) {
        // Patterns such as "a*" also match the empty text, which leaves nothing to mark.
        if (match.capturedLength() > 0)
            spans.append({match.capturedStart(), match.capturedLength()});
    }
    return spans;
}

} // namespace Korvid::HighlightBehaviorUtility
