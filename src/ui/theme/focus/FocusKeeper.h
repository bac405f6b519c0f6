#pragma once

#include "framework/tasks/ThreadAffinity.h"

#include <QObject>
#include <QPointer>

#include <deque>
#include <vector>

class QKeyEvent;
class QQuickItem;
class QQuickWindow;

namespace Korvid {

class FocusArea;
class KeyboardUse;

/// Keeps the keyboard focus of one window on something that a screen reader can announce. Belongs to the UI thread.
///
/// - A page that comes (a `FocusArea` shown) gets the focus: the item of it that had the focus last, else the one that
///   it gave the focus to itself, else its first Tab stop that is neither an input nor part of its frame
///   (`isPageFrame: true`: its way out, the assistant), else its first input, else the first of those.
/// - Where the focus falls to nothing (its item went or hid, a popup closed, a toolbar's button was pressed away) or
///   lies on a screen that has faded out, it goes to the item that had it before, if that is still there, else to the
///   first Tab stop of the open dialog or of the newest page. A page whose controls have not come yet gets them as they
///   come, and one that gave the focus away before it began to show keeps it until it fades in.
/// - Where the control that had the focus last in a page, or that was pressed last there, went with an update of the
///   page (its view discarded, as a footer's action that the record no longer offers after it was completed), the
///   page's state gets it (`isPageState: true`, as a detailed header's first title, "WO-10491 · Completed"), which
///   tells what the action did; Tab goes on from there, as from any item with the focus that no Tab stop holds.
/// - Whatever gets the focus other than by a press of the pointer is scrolled into view, in every scroll view around
///   it, so that Enter never acts on something the user has not seen.
/// - A window that goes to the background and comes back has the focus where it was: an edit goes on, and the views
///   stay where the user left them.
///
/// The focus it gives comes with Tab's reason while the user works with the keys (`KeyboardUse`), but to a browser,
/// which would take Tab's reason to move to its page's first link. An edit that ends
/// leaves the focus in a `FocusRest` inside its input (`Rest`), since focusing the input would begin it again.
class FocusKeeper : public QObject {
    Q_OBJECT

public:
    /// Lives as long as the window, as its child.
    explicit FocusKeeper(QQuickWindow& window);

    /// Null for a window that has none.
    static FocusKeeper* Of(QQuickWindow* window);

    void Shown(FocusArea& area);
    /// Its host discards `view`, as a page's update does with a footer that the page no longer has. Where it held what
    /// the user did last on the page, and the focus is still where the keeper put it as the page came, the page's
    /// state gets it.
    void Discarded(QQuickItem& view);
    /// `item`, within a page, no longer updates (`FocusArea.isUpdating`): a page that was to get the focus as it came,
    /// or to get it back, and waited for the update, gets it now.
    void Updated(QQuickItem& item);
    /// The edit of `input` has ended: the focus stays at the input, in a `FocusRest` inside it.
    void Rest(QQuickItem& input);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Tab or Backtab from an item with the focus that Tab never stops at, and none around it does: true where the
    /// focus went on from the item itself.
    bool MovesOnFromItself(const QKeyEvent& key);
    void OnFocusChanged();
    void OnFocusedItemChanged();
    void QueueRecovery();
    /// Where the focus lies on nothing, or on a screen that has faded out.
    void Recover(bool fadedOut = false);
    void Land(QQuickItem* area);
    void Retry();
    void GiveFirstStop(QQuickItem* area);
    bool IsSomething(const QQuickItem* item) const;
    bool HasFocusOnSomething() const;
    bool IsUsable(QQuickItem* item) const;
    QQuickItem* FromHistory(const QQuickItem* within) const;
    /// The page's state (`isPageState: true`), where the control that had the focus last in the page went with an
    /// update of the page, as a footer's action that the record no longer offers; else null.
    QQuickItem* StateAfterUpdate(const QQuickItem* area) const;
    QQuickItem* AreaOf(const QQuickItem* item) const;
    /// The item that had the focus or was pressed, as the user's last act on its page.
    void NoteLastInArea(QQuickItem* item);
    QQuickItem* DeclaredFocus(QQuickItem* within) const;
    QQuickItem* FirstStop(QQuickItem* within) const;
    QQuickItem* NewestArea() const;
    /// Within a page that has shown and no longer does, as one that another replaces or covers.
    bool IsInLeavingArea(const QQuickItem* item) const;
    /// False where a dialog or popup keeps the focus from it.
    bool Give(QQuickItem* item);

    QQuickWindow& window_;
    /// The items that had the focus, the newest last.
    std::deque<QPointer<QQuickItem>> history_;
    /// Each page with the item that had the focus or was pressed last in it.
    std::vector<std::pair<QPointer<QQuickItem>, QPointer<QQuickItem>>> lastInArea_;
    std::vector<QPointer<FocusArea>> areas_;
    /// What tells whether the item with the focus hides or is disabled, which leaves it the focus but unseen.
    std::vector<QMetaObject::Connection> watches_;
    /// A page or dialog that is to get the focus once it has a Tab stop of its own, and what it got meanwhile (part of
    /// its frame, or a browser), as long as it keeps it.
    QPointer<QQuickItem> pending_;
    QPointer<QQuickItem> fallback_;
    /// A page that came, or whose focus fell to nothing, while it updated: it gets the focus as the update ends,
    /// unless the user has put it elsewhere meanwhile.
    QPointer<QQuickItem> awaited_;
    /// What the keeper gave the focus to as a page came, as long as it keeps it.
    QPointer<QQuickItem> landed_;
    /// The item with the focus at the last frame, if its screen showed nothing.
    QPointer<QQuickItem> fadedFocus_;
    /// Whether the item with the focus got it while its screen, still to come, showed nothing, and nothing of it has
    /// shown since.
    bool isFocusBeforeFadeIn_ = false;
    /// The item with the active focus, while the window is active.
    QPointer<QQuickItem> focused_;
    /// Since the window went to the background, until it gives the focus back.
    bool isAway_ = false;
    KeyboardUse& keyboard_;
    /// From a press until its release has been delivered.
    bool isPointerHeld_ = false;
    /// Tells a press from the one after it.
    quint64 presses_ = 0;
    bool isRecoveryQueued_ = false;
    /// While the keeper itself moves the focus.
    bool isGiving_ = false;
    const ThreadAffinity thread_;
};

} // namespace Korvid
