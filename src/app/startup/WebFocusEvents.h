#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>

namespace Korvid {

class HybridWebView;

/// Keeps the focus events that a web view's browser sends on their way to the accessibility bus to one for each entry
/// into its page, on what has the keys.
///
/// As Tab gives the browser's item the keys, the browser names what the page's focus held before, usually its
/// document, before the page has moved its focus. The page then moves its focus to its first element (its last for
/// Backtab), which the browser names, and names the document once more, whose focus is already on that element. A
/// screen reader heard three events, the last on the document, while the keys acted on the element. Here:
///
/// - what the browser names while Tab or Backtab gives its item the keys is held back until the next focus event says
///   where the page's focus went, and what then has it is named once: the element, or the document itself where
///   nothing in it takes the keys;
/// - a focus event on a web document whose focus is on one of its elements names that element, and is dropped where
///   that element was the last that the bus heard named;
/// - the view's own item, which has the keys only until its browser's item is made, is not named: that item names
///   the page as it takes the keys;
/// - a document named while its page is still loading, usually the empty one of a view that opens with the keys, is
///   held: dropped when any other focus event follows, as that of the element that the page focuses, and once the
///   load has ended and the page has drawn, named only where the page says that none of its elements has the focus,
///   on the document that it then shows. Nothing is named for a view that is gone or loading again by then;
/// - what the browser names as the keys come back to its item for another reason than Tab (an overlay that closes),
///   to a page that has loaded since the item had them, is its own state of the page that went: it is held as well,
///   and the page is asked at once, or once its load ends; the element that has the focus names itself after it, and
///   where none has, the document is named once.
///
/// Every other event passes unchanged, and the keys go where they went. Installed once, before the first window;
/// belongs to the UI thread.
class WebFocusEvents : public QObject {
public:
    /// Puts the guard on the path of every accessibility event, before the bridge to the bus.
    static void Install();
    static void Uninstall();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WebFocusEvents() = default;

    static void Handle(QAccessibleEvent* event);
    void OnFocus(QAccessibleEvent& event);
    /// Sends a focus event on the interface to the bus, and keeps it as the one that the bus heard last.
    void SendFocus(QAccessibleInterface* focused, QAccessibleEvent* event);
    /// Hands the event to whatever was on the path before the guard: another handler, or the bridge to the bus.
    void Forward(QAccessibleEvent* event);
    void Hold(HybridWebView* web, QObject* view);
    void DropHeld();
    /// The browser's item lost the keys: whether its page loads before they come back decides what its state holds.
    void OnKeysLeft(QObject* view);
    void OnLoadingEnded();
    void OnPageFocusRead(bool elementHasFocus);

    QAccessible::UpdateHandler earlier_ = nullptr;
    /// The browser's item that is taking the keys, while the focus event reaches it, and whether Tab or Backtab gives
    /// them.
    QPointer<QObject> entering_;
    bool enteringByTab_ = false;
    /// The view whose browser's item had the keys last, and whether its page has loaded since.
    QPointer<HybridWebView> left_;
    bool loadedSinceLeft_ = false;
    QMetaObject::Connection leftLoad_;
    /// What the bus heard named last; 0 for nothing yet.
    QAccessible::Id lastNamed_ = 0;
    /// The view whose document's focus event is held back while its page loads, and its browser's item.
    QPointer<HybridWebView> heldWeb_;
    QPointer<QObject> heldView_;
    QMetaObject::Connection heldLoad_;
    QMetaObject::Connection heldAnswer_;
};

} // namespace Korvid
