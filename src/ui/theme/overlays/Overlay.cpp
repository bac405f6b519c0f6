#include "ui/theme/overlays/Overlay.h"

#include "framework/errors/Exception.h"
#include "framework/support/Format.h"
#include "ui/theme/focus/WindowFocus.h"
#include "ui/theme/overlays/OverlayView.h"

#include <QKeyEvent>
#include <QQuickWindow>

namespace Korvid {
namespace {

/// Leaves room for whatever the root view stacks.
constexpr qreal LayerDistance = 1000;

} // namespace

Overlay& Overlay::Create(QQuickItem& root, Layer layer, QObject& viewModel) {
    std::unique_ptr<Overlay> overlay(new Overlay(root, layer));
    overlay->SetViewModel(&viewModel);
    if (!qobject_cast<OverlayView*>(overlay->View())) {
        throw InvalidOperationException(
            Format("{} has no view that can be shown as an overlay.", viewModel.metaObject()->className()));
    }
    return *overlay.release();
}

Overlay::Overlay(QQuickItem& root, Layer layer)
    : ViewHost(root.window()->contentItem()), root_(&root), previousFocus_(WindowFocus::ItemOf(window())) {
    QQmlEngine::setContextForObject(this, qmlEngine(&root)->rootContext());
    setZ(LayerDistance * static_cast<int>(layer));
    const auto fillWindow = [this] { setSize(window()->size()); };
    connect(window(), &QWindow::widthChanged, this, fillWindow);
    connect(window(), &QWindow::heightChanged, this, fillWindow);
    fillWindow();
    window()->installEventFilter(this);
}

Task<> Overlay::EnterAsync(bool animate) {
    thread_.Check();
    // The keys go back to what had them as it rises, not as it was made: a modal page may wait behind another's rise.
    if (QQuickItem* const focus = WindowFocus::ItemOf(window()); focus && !isAncestorOf(focus))
        previousFocus_ = focus;
    TakeFocus();
    return Content().EnterAsync(animate);
}

Task<> Overlay::LeaveAsync(bool animate) {
    thread_.Check();
    ReturnFocus();
    co_await Content().LeaveAsync(animate, Underneath());
    setVisible(false);
    deleteLater();
}

void Overlay::BringToFront() {
    thread_.Check();
    if (QQuickItem* const last = parentItem()->childItems().constLast(); last != this)
        stackAfter(last);
    ReturnFocus();
    previousFocus_ = WindowFocus::ItemOf(window());
    TakeFocus();
}

bool Overlay::eventFilter(QObject*, QEvent* event) {
    thread_.Check();
    if (event->type() != QEvent::KeyPress || !HasFocus())
        return false;
    const auto& press = static_cast<QKeyEvent&>(*event);
    if (press.key() != Qt::Key_Tab && press.key() != Qt::Key_Backtab)
        return false;
    return WrapFocus(press.key() == Qt::Key_Tab && !press.modifiers().testFlag(Qt::ShiftModifier));
}

OverlayView& Overlay::Content() const {
    return *static_cast<OverlayView*>(View());
}

bool Overlay::HasFocus() const {
    return window() && isAncestorOf(WindowFocus::ItemOf(window()));
}

QList<Overlay*> Overlay::Others() const {
    QList<Overlay*> others;
    for (QQuickItem* sibling : parentItem()->childItems()) {
        // Not every item has run-time type information: the browser's have none.
        if (auto* const other = dynamic_cast<Overlay*>(qobject_cast<ViewHost*>(sibling)); other && other != this)
            others += other;
    }
    return others;
}

QQuickItem* Overlay::Underneath() const {
    // Siblings lie by z, and at the same z in their order.
    const QList<QQuickItem*> siblings = parentItem()->childItems();
    const auto placeOf = [&](const QQuickItem* item) { return std::pair(item->z(), siblings.indexOf(item)); };
    const auto own = placeOf(this);
    Overlay* underneath = nullptr;
    for (Overlay* other : Others()) {
        if (!other->isVisible() || other->Content().IsLeaving() || placeOf(other) > own)
            continue;
        if (!underneath || placeOf(other) > placeOf(underneath))
            underneath = other;
    }
    return underneath ? underneath : root_.data();
}

void Overlay::TakeFocus() {
    if (!Content().TakesFocus())
        return;
    for (Overlay* other : Others()) {
        if (other->z() > z() && other->HasFocus()) {
            // A page that opens underneath a popup gets the focus when the popup closes.
            previousFocus_ = std::exchange(other->previousFocus_, &Content());
            return;
        }
    }
    Content().forceActiveFocus(Qt::PopupFocusReason);
}

void Overlay::ReturnFocus() {
    // An overlay that opened from this one returns the focus to where this one would have.
    for (Overlay* other : Others()) {
        if (isAncestorOf(other->previousFocus_))
            other->previousFocus_ = previousFocus_;
    }
    if (!HasFocus())
        return;
    Content().setFocus(false);
    if (previousFocus_)
        previousFocus_->forceActiveFocus(Qt::PopupFocusReason);
}

/// Keeps the Tab key from reaching what the overlay covers. False when the key may take its usual course.
bool Overlay::WrapFocus(bool forward) {
    QQuickItem* const current = WindowFocus::ItemOf(window());
    QQuickItem* next = current->nextItemInFocusChain(forward);
    if (current->activeFocusOnTab() && isAncestorOf(next))
        return false;
    for (QSet<QQuickItem*> seen; next && !isAncestorOf(next); next = next->nextItemInFocusChain(forward)) {
        if (seen.contains(next))
            return true;
        seen.insert(next);
    }
    if (next)
        next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace Korvid
