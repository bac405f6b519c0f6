#pragma once

#include <QList>
#include <QString>

/// Finds the parts of a text that a search emphasises. Any thread may use it.
namespace Korvid::HighlightBehaviorUtility {

struct Span {
    qsizetype Start = 0;
    qsizetype Length = 0;

    bool operator==(const Span&) const = default;
};

/// Matches the search text as a whole or else any of its words, each taken literally.
QString PhraseOrWordsPattern(const QString& searchText);

/// The matches of a regular expression in order, ignoring case. A bad pattern is logged and matches nothing.
QList<Span> Highlight(const QString& text, const QString& pattern);

} // namespace Korvid::HighlightBehaviorUtility
