#include "ui/theme/overlays/PointerShield.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace Korvid {
namespace {

bool HoldsPointerHandlers(const QQuickItem& item) {
    return std::ranges::any_of(item.children(),
                               [](const QObject* child) { return child->inherits("QQuickPointerHandler"); });
}

/// Every item within `item`, in the order in which the window offers an event to them: the topmost first, each item
/// after its children.
void InDeliveryOrder(QQuickItem& item, std::vector<QQuickItem*>& order) {
    // Painted by z, and at the same z as they stand: the topmost is the last.
    const QList<QQuickItem*> children = item.childItems();
    std::vector<std::pair<qreal, qsizetype>> painted;
    for (qsizetype index = 0; index < children.size(); ++index)
        painted.emplace_back(children[index]->z(), index);
    std::ranges::sort(painted);
    for (auto entry = painted.crbegin(); entry != painted.crend(); ++entry) {
        QQuickItem* const child = children[entry->second];
        if (child->isVisible() && child->isEnabled())
            InDeliveryOrder(*child, order);
    }
    order.push_back(&item);
}

} // namespace

/// The items of a window that contain no point for now, and the masks they had; goes back to those as the event loop
/// turns, once the event has been delivered, or as it goes with the window.
class PointerShield::Masks : public QObject {
public:
    static Masks& Of(QQuickItem& root) {
        if (auto* const masks = root.findChild<Masks*>(Name, Qt::FindDirectChildrenOnly))
            return *masks;
        return *new Masks(root);
    }

    void Add(QQuickItem& item) {
        if (item.containmentMask() == &nothing_)
            return;
        held_.push_back({&item, item.containmentMask()});
        // An item of no size contains no point.
        item.setContainmentMask(&nothing_);
    }

    ~Masks() override {
        for (const auto& [item, mask] : held_) {
            if (item && item->containmentMask() == &nothing_)
                item->setContainmentMask(mask);
        }
    }

private:
    explicit Masks(QQuickItem& root) : QObject(&root) {
        setObjectName(Name);
        QTimer::singleShot(0, this, [this] { delete this; });
    }

    static inline const QString Name = u"pointerShieldMasks"_s;

    std::vector<std::pair<QPointer<QQuickItem>, QPointer<QObject>>> held_;
    QQuickItem nothing_;
};

/// Watches the pointer as the window receives it, before any item or handler: each press or touch that lands on a
/// barrier of the window passes by whatever lies beneath that barrier. Goes with the window's content.
class PointerShield::Watcher : public QObject {
public:
    static Watcher& Of(QQuickWindow& window) {
        QQuickItem* const root = window.contentItem();
        if (auto* const watcher = root->findChild<Watcher*>(Name, Qt::FindDirectChildrenOnly))
            return *watcher;
        return *new Watcher(window);
    }

    void Add(QQuickItem& barrier) {
        Remove(barrier);
        barriers_.emplace_back(&barrier);
    }

    void Remove(const QQuickItem& barrier) {
        std::erase_if(barriers_, [&](const QPointer<QQuickItem>& known) { return !known || known == &barrier; });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        // The mouse's hover stops at the barrier, which takes it; a finger's does not.
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
            break;
        default:
            return false;
        }
        auto* const window = qobject_cast<QQuickWindow*>(watched);
        const auto* const pointer = static_cast<QPointerEvent*>(event);
        if (!window || pointer->points().isEmpty())
            return false;
        const QPointF at = pointer->points().constFirst().scenePosition();
        std::vector<QQuickItem*> covering;
        for (const QPointer<QQuickItem>& barrier : barriers_) {
            if (barrier && barrier->window() == window && Covers(*barrier, at))
                covering.push_back(barrier);
        }
        if (!covering.empty())
            Shield(*window, covering, at);
        return false;
    }

private:
    explicit Watcher(QQuickWindow& window) : QObject(window.contentItem()), window_(&window) {
        setObjectName(Name);
        window.installEventFilter(this);
    }

    ~Watcher() override {
        if (window_)
            window_->removeEventFilter(this);
    }

    /// Whether a press at the point would come to the barrier, were nothing over it.
    static bool Covers(const QQuickItem& barrier, QPointF scenePosition) {
        if (!barrier.isVisible() || !barrier.isEnabled() || !barrier.contains(barrier.mapFromScene(scenePosition)))
            return false;
        for (const QQuickItem* around = barrier.parentItem(); around; around = around->parentItem()) {
            if (around->clip() && !around->contains(around->mapFromScene(scenePosition)))
                return false;
        }
        return true;
    }

    static void Shield(QQuickWindow& window, const std::vector<QQuickItem*>& barriers, QPointF scenePosition) {
        std::vector<QQuickItem*> order;
        InDeliveryOrder(*window.contentItem(), order);
        // What lies beneath the topmost of them lies beneath one; its ancestors are left alone.
        const auto at =
            std::ranges::find_if(order, [&](QQuickItem* item) { return std::ranges::count(barriers, item); });
        if (at == order.end())
            return;
        Masks* masks = nullptr;
        for (auto beneath = std::next(at); beneath != order.end(); ++beneath) {
            QQuickItem* const item = *beneath;
            if (!HoldsPointerHandlers(*item) || !item->contains(item->mapFromScene(scenePosition)))
                continue;
            if (std::ranges::any_of(barriers,
                                    [item](const QQuickItem* barrier) { return item->isAncestorOf(barrier); }))
                continue;
            if (!masks)
                masks = &Masks::Of(*window.contentItem());
            masks->Add(*item);
        }
    }

    static inline const QString Name = u"pointerShieldWatcher"_s;

    QPointer<QQuickWindow> window_;
    std::vector<QPointer<QQuickItem>> barriers_;
};

PointerShield::PointerShield(QQuickItem* barrier) : QObject(barrier) {
    // Made in C++ by its barrier, it watches it at once.
    if (barrier)
        componentComplete();
}

PointerShield::~PointerShield() {
    if (watcher_ && barrier_)
        watcher_->Remove(*barrier_);
}

void PointerShield::componentComplete() {
    barrier_ = qobject_cast<QQuickItem*>(parent());
    if (!barrier_)
        return;
    connect(barrier_, &QQuickItem::windowChanged, this, &PointerShield::Watch, Qt::UniqueConnection);
    Watch(barrier_->window());
}

void PointerShield::Watch(QQuickWindow* window) {
    if (watcher_ && barrier_)
        watcher_->Remove(*barrier_);
    watcher_ = nullptr;
    if (!window || !barrier_)
        return;
    watcher_ = &Watcher::Of(*window);
    watcher_->Add(*barrier_);
}

} // namespace Korvid
