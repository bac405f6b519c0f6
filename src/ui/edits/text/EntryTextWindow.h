#pragma once

#include "ui/edits/text/TextWindow.h"

#include <optional>

namespace Korvid {

/// Lets a one-line input hold only the part of its edit's text that it can show, with a margin. The part follows the
/// cursor; the input scrolls so that the text keeps its place on screen when the part moves, and Home and End reach
/// the whole line. A text shorter than the part is held whole, and then the input behaves as it always did. Belongs to
/// the UI thread.
class EntryTextWindow : public TextWindow {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Characters held beyond what the input can show on either side of the selection, so that the part moves once in
    /// some dozen keys rather than at each. Every character held costs a little at each key.
    static constexpr qsizetype Margin = 8;

    using TextWindow::TextWindow;

    qsizetype PositionAt(QPointF point) const override;

protected:
    std::span<const Move> Moves() const override;
    void Show(Selection selection, bool keepPlace = false) override;
    bool MustMove(Selection selection) const override;
    void Remeasure() override {
        measured_ = false;
        QueueFollow();
    }

private:
    /// Where the input shows `position` of its text.
    qreal XOf(qsizetype position) const;
    /// Scrolls the input so that its cursor shows at `x` again, as far as its text allows.
    void KeepPlace(qreal x);
    /// The number of characters of the text that fill the input's width from `from` on, forwards or backwards.
    qsizetype CharactersThatFit(qsizetype from, int direction) const;

    /// How many characters fill the input's width before and after the selection, as measured when the part moved
    /// last, and whether that was at the input's width of now.
    qsizetype fitBefore_ = 0;
    qsizetype fitAfter_ = 0;
    bool measured_ = false;
};

} // namespace Korvid
