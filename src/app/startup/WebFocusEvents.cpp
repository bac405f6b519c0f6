#include "app/startup/WebFocusEvents.h"

#include "framework/tasks/ThreadAffinity.h"
#include "ui/web/HybridWebView.h"

#include <QCoreApplication>
#include <QFocusEvent>

namespace Korvid {
namespace {

WebFocusEvents* installed = nullptr;
const ThreadAffinity* installedThread = nullptr;

/// One of the browser's own items, the view's or those inside it, which have no type information that `qobject_cast`
/// would find.
bool IsBrowserItem(const QObject* object) {
    for (const QMetaObject* type = object ? object->metaObject() : nullptr; type; type = type->superClass()) {
        if (QByteArrayView(type->className()).contains("WebEngine"))
            return true;
    }
    return false;
}

/// The application's view around the browser's item, which is its visual child alone.
HybridWebView* WebViewOf(QObject* view) {
    for (QQuickItem* item = qobject_cast<QQuickItem*>(view); item; item = item->parentItem()) {
        if (auto* web = qobject_cast<HybridWebView*>(item))
            return web;
    }
    return nullptr;
}

/// The document that the browser's item now shows; null where it shows none.
QAccessibleInterface* DocumentOf(QObject* view) {
    QList<QAccessibleInterface*> next{QAccessible::queryAccessibleInterface(view)};
    for (int depth = 0; depth < 3 && !next.isEmpty(); ++depth) {
        QList<QAccessibleInterface*> below;
        for (QAccessibleInterface* node : std::as_const(next)) {
            if (!node)
                continue;
            if (node->role() == QAccessible::WebDocument)
                return node;
            for (int i = 0; i < node->childCount(); ++i)
                below += node->child(i);
        }
        next = below;
    }
    return nullptr;
}

/// The browser's view whose page holds the interface, or that it stands for; null for any other.
QObject* ViewOf(QAccessibleInterface* accessible) {
    for (QAccessibleInterface* node = accessible; node; node = node->parent()) {
        if (IsBrowserItem(node->object()))
            return node->object();
    }
    return nullptr;
}

} // namespace

void WebFocusEvents::Install() {
    if (installed)
        return;
    static const ThreadAffinity thread;
    installedThread = &thread;
    installed = new WebFocusEvents;
    installed->earlier_ = QAccessible::installUpdateHandler(&Handle);
    QCoreApplication::instance()->installEventFilter(installed);
}

void WebFocusEvents::Uninstall() {
    if (!installed)
        return;
    QAccessible::installUpdateHandler(installed->earlier_);
    delete std::exchange(installed, nullptr);
}

bool WebFocusEvents::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && IsBrowserItem(watched)) {
        OnKeysLeft(watched);
        return QObject::eventFilter(watched, event);
    }
    if (event->type() != QEvent::FocusIn || entering_ || !IsBrowserItem(watched))
        return QObject::eventFilter(watched, event);
    const Qt::FocusReason reason = static_cast<const QFocusEvent&>(*event).reason();
    // The item names the page's focus as the event reaches it: for Tab, before the page moves its focus; for keys
    // that come back, as from an overlay that closes, as its own state holds it, which a page that loaded meanwhile
    // has replaced.
    entering_ = watched;
    enteringByTab_ = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    QCoreApplication::sendEvent(watched, event);
    entering_ = nullptr;
    return true;
}

void WebFocusEvents::Handle(QAccessibleEvent* event) {
    installedThread->Check();
    if (event->type() == QAccessible::Focus && event->accessibleInterface())
        installed->OnFocus(*event);
    else
        installed->Forward(event);
}

void WebFocusEvents::OnFocus(QAccessibleEvent& event) {
    QAccessibleInterface* const named = event.accessibleInterface();
    QObject* const view = ViewOf(named);
    // What the browser names as Tab gives its item the keys, it names before the page moves its focus: the next focus
    // event says where that went, and is sent whatever the bus heard before. The view's own item has the keys only
    // until its browser's item is made, which names the page as it takes them.
    if (view && ((entering_ && enteringByTab_) || named->object() == view)) {
        DropHeld();
        lastNamed_ = 0;
        return;
    }
    // As the keys come back for another reason, as from an overlay that closes, to a page that may have loaded since
    // it had them, the browser names the page as its own state holds it: an element or a document that the page has
    // replaced. The page says where its focus is, and an element that has it names itself after this.
    if (view && entering_) {
        HybridWebView* const web = WebViewOf(view);
        if (web && (web != left_ || loadedSinceLeft_)) {
            Hold(web, view);
            if (!web->IsLoading())
                web->ReadPageFocus();
            return;
        }
    }
    if (named->role() != QAccessible::WebDocument) {
        SendFocus(named, &event);
        return;
    }
    QAccessibleInterface* const inside = named->focusChild();
    if (!inside || inside == named) {
        HybridWebView* const web = view ? WebViewOf(view) : nullptr;
        if (web && web->IsLoading())
            Hold(web, view);
        else
            SendFocus(named, &event);
        return;
    }
    if (QAccessible::uniqueId(inside) == lastNamed_)
        return;
    QAccessibleEvent aimed(inside, QAccessible::Focus);
    SendFocus(inside, &aimed);
}

void WebFocusEvents::SendFocus(QAccessibleInterface* focused, QAccessibleEvent* event) {
    // Whatever the bus hears now says where the focus is, in the held page or elsewhere.
    DropHeld();
    lastNamed_ = QAccessible::uniqueId(focused);
    Forward(event);
}

void WebFocusEvents::Hold(HybridWebView* web, QObject* view) {
    if (heldWeb_ == web)
        return;
    DropHeld();
    heldWeb_ = web;
    heldView_ = view;
    heldLoad_ = connect(web, &HybridWebView::loadingEnded, this, &WebFocusEvents::OnLoadingEnded);
    heldAnswer_ = connect(web, &HybridWebView::pageFocusRead, this, &WebFocusEvents::OnPageFocusRead);
}

void WebFocusEvents::OnKeysLeft(QObject* view) {
    disconnect(std::exchange(leftLoad_, {}));
    HybridWebView* const web = WebViewOf(view);
    left_ = web;
    loadedSinceLeft_ = web && web->IsLoading();
    if (!web)
        return;
    leftLoad_ = connect(web, &HybridWebView::loadingEnded, this, [this] { loadedSinceLeft_ = true; });
}

void WebFocusEvents::DropHeld() {
    disconnect(std::exchange(heldLoad_, {}));
    disconnect(std::exchange(heldAnswer_, {}));
    heldWeb_ = nullptr;
    heldView_ = nullptr;
}

void WebFocusEvents::OnLoadingEnded() {
    // The page's load handlers have run by now: the browser ends a load after its load event. Its autofocus element
    // takes the focus as it next draws, before the answer is read.
    heldWeb_->ReadPageFocus();
}

void WebFocusEvents::OnPageFocusRead(bool elementHasFocus) {
    // An element that has the focus sends its own event, before or after this answer; a page loading again is going
    // to another document, which the browser names in its turn.
    if (elementHasFocus || heldWeb_->IsLoading() || !heldView_) {
        DropHeld();
        return;
    }
    QAccessibleInterface* const document = DocumentOf(heldView_);
    DropHeld();
    if (!document)
        return;
    QAccessibleEvent focus(document, QAccessible::Focus);
    SendFocus(document, &focus);
}

void WebFocusEvents::Forward(QAccessibleEvent* event) {
    if (earlier_) {
        earlier_(event);
        return;
    }
    // Without a handler the event goes to the bridge; on this thread alone, where every event comes.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&Handle);
}

} // namespace Korvid
