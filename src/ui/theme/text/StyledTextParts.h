#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace Korvid {

/// The markup of a label in `Text.StyledText` made of plain texts, each in a colour of its own or the label's. That
/// format folds a run of spaces or a line break into one space and drops a space at the start; these parts keep them
/// as written, with their markup characters escaped. Every styled label that shows a script's or a record's text builds
/// it from these.
class StyledTextParts {
public:
    StyledTextParts& Add(const QString& text, const std::optional<QColor>& color = std::nullopt);
    const QString& Markup() const { return markup_; }

private:
    QString markup_;
    /// Whether the format would drop a plain space here: at the start, after a space or after a line break.
    bool dropsSpace_ = true;
};

} // namespace Korvid
