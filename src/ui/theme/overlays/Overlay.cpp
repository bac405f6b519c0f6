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

/// Covers each layer of the window that lies beneath an overlay that covers what it lies over, and uncovers the others;
/// `going` counts as gone.
void CoverLayers(QQuickItem& layers, const Overlay* going = nullptr);

/// Keeps the pointer from a layer of the window that an overlay covers. The window looks for what a press, a hover or
/// the wheel reaches only inside an item that clips and contains the point, so it passes a layer that contains no point
/// by whole. A barrier that takes the press is not enough: the window still hands the press on to the pointer handlers
/// beneath it, and a tap handler among them then fires as the finger lifts. The layer keeps its focus, its Tab order
/// and what a screen reader sees, which disabling it would not. Goes with the layer.
class Cover final : public QObject {
public:
    /// Covers the layer, or uncovers it.
    static void Set(QQuickItem& layer, bool covered) {
        Cover* const cover = Of(layer);
        if (covered && !cover)
            new Cover(layer);
        else if (!covered && cover)
            cover->Lift();
    }

private:
    explicit Cover(QQuickItem& layer)
        : QObject(&layer), layer_(layer), clipped_(layer.clip()), mask_(layer.containmentMask()) {
        setObjectName(Name);
        // An item of no size contains no point.
        layer.setContainmentMask(&nothing_);
        layer.setClip(true);
        // A layer may rise above the overlays once it is made, as the layer of Qt's own popups does.
        connect(&layer, &QQuickItem::zChanged, this, [&layer] {
            if (layer.parentItem())
                CoverLayers(*layer.parentItem());
        });
    }

    static Cover* Of(const QQuickItem& layer) {
        return dynamic_cast<Cover*>(layer.findChild<QObject*>(Name, Qt::FindDirectChildrenOnly));
    }

    void Lift() {
        layer_.setContainmentMask(mask_);
        layer_.setClip(clipped_);
        delete this;
    }

    static inline const QString Name = u"inputCover"_s;

    QQuickItem& layer_;
    const bool clipped_;
    const QPointer<QObject> mask_;
    QQuickItem nothing_;
};

void CoverLayers(QQuickItem& layers, const Overlay* going) {
    // Painted by z, and at the same z in their order: the topmost is the last.
    const QList<QQuickItem*> children = layers.childItems();
    std::vector<std::pair<qreal, qsizetype>> order;
    for (qsizetype index = 0; index < children.size(); ++index)
        order.emplace_back(children[index]->z(), index);
    std::ranges::sort(order);
    bool covered = false;
    for (auto entry = order.crbegin(); entry != order.crend(); ++entry) {
        QQuickItem* const layer = children[entry->second];
        auto* const overlay = dynamic_cast<Overlay*>(qobject_cast<ViewHost*>(layer));
        if (overlay && overlay == going)
            continue;
        Cover::Set(*layer, covered);
        const auto* const view = overlay ? qobject_cast<OverlayView*>(overlay->View()) : nullptr;
        covered = covered || (view && overlay->isVisible() && view->CoversUnderneath());
    }
}

} // namespace

Overlay& Overlay::Create(QQuickItem& root, Layer layer, QObject& viewModel) {
    std::unique_ptr<Overlay> overlay(new Overlay(root, layer));
    overlay->SetViewModel(&viewModel);
    if (!qobject_cast<OverlayView*>(overlay->View())) {
        throw InvalidOperationException(
            Format("{} has no view that can be shown as an overlay.", viewModel.metaObject()->className()));
    }
    Overlay* const shown = overlay.release();
    QQuickItem* const layers = shown->parentItem();
    const auto coverLayers = [shown] {
        if (shown->parentItem())
            CoverLayers(*shown->parentItem());
    };
    connect(&shown->Content(), &OverlayView::settingsChanged, shown, coverLayers);
    // Such as a root view that comes later, or another overlay.
    connect(layers, &QQuickItem::childrenChanged, shown, coverLayers);
    CoverLayers(*layers);
    return *shown;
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

Overlay::~Overlay() {
    if (parentItem())
        CoverLayers(*parentItem(), this);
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
    CoverLayers(*parentItem());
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

void Overlay::itemChange(ItemChange change, const ItemChangeData& data) {
    ViewHost::itemChange(change, data);
    // As it hides to leave: a click that it held meanwhile is handed on to what it uncovers.
    if (change == ItemVisibleHasChanged && parentItem())
        CoverLayers(*parentItem());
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
