#pragma once

#include "ui/edits/text/TextWindow.h"

#include <optional>

namespace Korvid {

/// Lets a one-line input hold only the part of its edit's text that it can show, with a margin. The part follows the
/// cursor; the input scrolls so that the text keeps its place on screen when the part moves, and Home and End reach
/// the whole line. A text shorter than the part is held whole, and then the input behaves as it always did.
///
/// While the cursor stands at the end of a line longer than the input, with nothing selected, the input holds only the
/// last few characters, which it shows at its right edge as it would the whole line, and the `lead` shows the rest of
/// the part left of them: a key then lays out a few characters, not a full line. Any other key, a press or an input
/// method's composition first gives the input the whole part again, which shows the same. Belongs to the UI thread.
class EntryTextWindow : public TextWindow {
    Q_OBJECT
    QML_ELEMENT
    /// A read-only TextInput in the input, with its font, colour and vertical place and no width of its own.
    VIEW_WRITABLE_PROPERTY(QQuickItem*, lead, Lead, SetLead, NOTIFY leadChanged)
    /// The same for the text after the input's while the input holds only the characters around a cursor inside the
    /// line.
    VIEW_WRITABLE_PROPERTY(QQuickItem*, trail, Trail, SetTrail, NOTIFY leadChanged)

public:
    /// Characters held beyond what the input can show on either side of the selection, so that the part moves once in
    /// some dozen keys rather than at each. Every character held costs a little at each key.
    static constexpr qsizetype Margin = 8;

    /// The most characters that the input holds after the lead: once more are typed at the end, the lead takes them
    /// in.
    static constexpr qsizetype TailLength = 32;
    /// The most characters that the input holds between the lead and the trail.
    static constexpr qsizetype AroundLength = 48;

    using TextWindow::TextWindow;

    QQuickItem* Lead() const { return lead_; }
    void SetLead(QQuickItem* lead);
    QQuickItem* Trail() const { return trail_; }
    void SetTrail(QQuickItem* trail);

    QRectF SceneRectangleOf(qsizetype position) const override;
    qsizetype PositionAt(QPointF point) const override;

Q_SIGNALS:
    void leadChanged();

protected:
    bool FilterInputEvent(QEvent& event) override;
    std::span<const Move> Moves() const override;
    void Show(Selection selection, bool keepPlace = false) override;
    bool MustMove(Selection selection) const override;
    void Settle() override;
    void Remeasure() override {
        measured_ = false;
        QueueFollow();
    }

private:
    /// Where the input's characters after the lead begin for `selection`, with the part from `start` on; -1 where the
    /// input must hold the whole part.
    qsizetype TailStart(Selection selection, qsizetype start) const;
    /// Gives the lead the part from `start` to `tail` and the input the rest.
    void ShowLead(qsizetype start, qsizetype tail, Selection selection);
    void HideLead();
    /// Where the input shows the part around a cursor inside the line, with nothing selected, and room is left on
    /// screen for typing: gives the input only the characters near the cursor, at their place on screen, the lead the
    /// part's text before them and the trail the text after them.
    void ShowAroundCursor(Selection selection);
    void HideTrail();
    /// Puts the trail's start where the input shows its text's end.
    void PlaceTrail();
    /// Whether the part may be cut before `at`: not after a space, not inside a character, and not between characters
    /// that the font kerns or joins.
    bool Cuts(qsizetype at, qsizetype from, qsizetype to) const;
    /// Where the input's text would end while it holds only the characters around the cursor; its right edge less
    /// some room for typing.
    qreal AroundLimit() const;
    /// Puts the lead's end where the input shows its first character.
    void PlaceLead();
    /// Where the input shows `position` of its text.
    qreal XOf(qsizetype position) const { return XOf(*input_, position); }
    /// Where `item`, a TextInput, shows `position` of its text.
    static qreal XOf(const QQuickItem& item, qsizetype position);
    /// The last of the first `length` positions of `item`'s text that shows left of `x`, or at it.
    static qsizetype PositionBefore(const QQuickItem& item, qsizetype length, qreal x);
    /// Scrolls the input so that its cursor shows at `x` again, as far as its text allows.
    void KeepPlace(qreal x);
    /// The number of characters of the text that fill `room` from `from` on, forwards or backwards.
    qsizetype CharactersThatFit(qsizetype from, int direction, qreal room) const;
    /// Whether the part, held for the cursor at a known place on screen, still reaches past both of the input's edges.
    bool StillCoversTheView(Selection selection) const;

    /// How many characters fill the input's width before and after the selection, as measured when the part moved
    /// last, and whether that was at the input's width of now.
    qsizetype fitBefore_ = 0;
    qsizetype fitAfter_ = 0;
    bool measured_ = false;
    /// Set while the part holds only what the input shows, and a margin, around a cursor whose place on screen was
    /// known when the part moved; `coveredLength_` is the part's length then.
    bool covering_ = false;
    qsizetype coveredLength_ = 0;
    QPointer<QQuickItem> lead_;
    /// Whether the lead shows the part from `leadStart_` up to the input's text.
    bool leading_ = false;
    qsizetype leadStart_ = 0;
    /// Set while the input must hold the whole part.
    bool leadBarred_ = false;
    QPointer<QQuickItem> trail_;
    /// Whether the input holds only the characters around the cursor, with the lead and the trail beside them.
    bool around_ = false;
    /// Whether the input's latest event was a typed character or a backspace.
    bool typing_ = false;
    /// Set where the part, moved while typing, found no room around the cursor, until a key other than a typed one.
    bool aroundRefused_ = false;
};

} // namespace Korvid
