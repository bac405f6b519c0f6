#include "support/ui/WindowDriver.h"

#include "framework/errors/Exception.h"
#include "framework/support/Format.h"
#include "support/core/TestPaths.h"
#include "ui/theme/overlays/OverlayView.h"

#include <QQmlProperty>
#include <QTest>

#include <algorithm>

QT_BEGIN_NAMESPACE
void PrintTo(const QColor& color, std::ostream* stream) {
    *stream << (color.isValid() ? color.name(QColor::HexArgb).toStdString() : "no colour");
}

void PrintTo(const QPointF& point, std::ostream* stream) {
    *stream << QDebug::toString(point).toStdString();
}

void PrintTo(const QSizeF& size, std::ostream* stream) {
    *stream << QDebug::toString(size).toStdString();
}

void PrintTo(const QRectF& rect, std::ostream* stream) {
    *stream << QDebug::toString(rect).toStdString();
}

void PrintTo(const QVariant& value, std::ostream* stream) {
    *stream << QDebug::toString(value).toStdString();
}
QT_END_NAMESPACE

namespace Korvid {
namespace {

constexpr int ImageIsLoading = 2; // Image.Loading
constexpr int WheelNotch = 120;

void CollectVisible(QQuickItem* item, const std::function<bool(QQuickItem*)>& matches, QList<QQuickItem*>& found) {
    if (!item->isVisible())
        return;
    if (matches(item))
        found += item;
    for (QQuickItem* child : item->childItems())
        CollectVisible(child, matches, found);
}

QString ShownText(QQuickItem* item) {
    const bool showsText = item->inherits("QQuickText") || item->inherits("QQuickTextInput") ||
                           item->inherits("QQuickTextEdit") || item->inherits("Korvid::HighlightedText");
    return showsText ? item->property("text").toString() : QString();
}

/// Scrolls a Flickable along one axis, just far enough to show the span from `start` to `end` of its viewport between
/// what covers its two edges there, as a page's header and footer or the edit toolbar cover a scroll view's.
void Reveal(QQuickItem* flickable, const char* contentPosition, qreal start, qreal end, qreal viewport,
            qreal startInset = 0, qreal endInset = 0) {
    const qreal first = startInset;
    const qreal last = std::max(first, viewport - endInset);
    const qreal centre = (start + end) / 2;
    if (centre >= first && centre < last)
        return;
    const qreal room = last - first;
    const qreal distance = end - start > room ? centre - (first + last) / 2
                           : start < first    ? start - first
                                              : end - last;
    flickable->setProperty(contentPosition, flickable->property(contentPosition).toReal() + distance);
}

/// Whether an overlay that holds the item is still coming in, and so moves the item. One that leaves is passed over:
/// it never comes to rest, and a click then is meant for what it uncovers.
bool IsComingIn(const QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        const auto* overlay = qobject_cast<const OverlayView*>(item);
        if (overlay && !overlay->IsLeaving() && overlay->Progress() < 1)
            return true;
    }
    return false;
}

/// Whether an animation moves the content of a scroll view around the item, as the glide that brings whatever got the
/// focus into view, or a scroll that was asked for still waits for its frame to begin. A flick or a drag is the
/// user's own and is passed over: a press is what stops it.
bool IsGliding(const QQuickItem* item) {
    for (const QQuickItem* view = item->parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        if (view->property("isScrolling").toBool())
            return true;
        for (QObject* animation : view->findChildren<QObject*>()) {
            if (!animation->inherits("QQuickPropertyAnimation") ||
                animation->property("target").value<QObject*>() != view)
                continue;
            // An animation in a group runs as its outermost group does.
            QObject* outermost = animation;
            while (outermost->parent() && outermost->parent()->inherits("QQuickAbstractAnimation"))
                outermost = outermost->parent();
            if (outermost->property("running").toBool())
                return true;
        }
    }
    return false;
}

} // namespace

WindowDriver::WindowDriver(QQuickWindow& window) : window_(window) {
    window_.show();
    window_.requestActivate();
    WaitUntil([&] { return window_.isExposed() && window_.isActive(); });
}

void WindowDriver::Resize(QSize size) {
    window_.resize(size);
    WaitUntil([&] { return window_.contentItem()->size() == size; });
    Settle();
}

void WindowDriver::Settle() {
    // One pass can ask for another: a wrapped text gets its height from the width that a layout gave it.
    for (int pass = 0; pass < 3; ++pass) {
        RunQueuedWork();
        QList<QPointer<QQuickItem>> items;
        for (QQuickItem* item : VisibleItems(nullptr, [](QQuickItem*) { return true; }))
            items += item;
        for (const auto& item : std::as_const(items)) {
            if (item)
                item->ensurePolished();
        }
    }
}

QQuickItem* WindowDriver::Find(const QString& id, QQuickItem* within) {
    return WaitForItem(Format("with the id '{}'", id), within,
                       [&](QQuickItem* item) { return item->objectName() == id; });
}

QQuickItem* WindowDriver::FindText(const QString& text, QQuickItem* within) {
    return WaitForItem(Format("with the text '{}'", text), within,
                       [&](QQuickItem* item) { return ShownText(item) == text; });
}

QList<QQuickItem*> WindowDriver::FindAll(const QString& id, QQuickItem* within) {
    const QPointer<QQuickItem> scope(within);
    Settle();
    // Settling may replace the item to look within: nothing is shown in it any more.
    if (within && !scope)
        return {};
    return VisibleItems(within, [&](QQuickItem* item) { return item->objectName() == id; });
}

void WindowDriver::WaitUntilGone(const QString& id) {
    WaitUntil(
        [&] { return VisibleItems(nullptr, [&](QQuickItem* item) { return item->objectName() == id; }).isEmpty(); });
}

QStringList WindowDriver::TextsIn(Target target) {
    QStringList texts;
    for (QQuickItem* item : VisibleItems(Resolve(target), [](QQuickItem* item) { return !ShownText(item).isEmpty(); }))
        texts += ShownText(item);
    return texts;
}

QString WindowDriver::TextOf(Target target) {
    QQuickItem* const item = Resolve(target);
    const QVariant text = item->property("text");
    return text.isValid() ? text.toString() : TextsIn(item).join(u' ');
}

QVariant WindowDriver::Property(Target target, const QString& name) {
    QQuickItem* const item = Resolve(target);
    const QQmlProperty property(item, name, qmlContext(item));
    if (!property.isValid())
        throw ArgumentException(Format("{} has no property '{}'.", item->metaObject()->className(), name));
    return property.read();
}

QRectF WindowDriver::BoundsOf(Target target) {
    const QQuickItem* const item = Resolve(target);
    return item->mapRectToScene(QRectF({0, 0}, item->size()));
}

QImage WindowDriver::Grab() {
    Settle();
    const auto isLoading = [](QQuickItem* item) {
        return item->inherits("QQuickImageBase") && item->property("status").toInt() == ImageIsLoading;
    };
    WaitUntil([&] { return VisibleItems(nullptr, isLoading).isEmpty(); });
    return window_.grabWindow();
}

QImage WindowDriver::Grab(Target target) {
    const QRectF bounds = BoundsOf(std::move(target));
    const qreal scale = window_.devicePixelRatio();
    return Grab().copy(QRectF(bounds.topLeft() * scale, bounds.size() * scale).toRect());
}

void WindowDriver::SaveScreenshot(const QString& name) {
    const QFileInfo file(BuildPath(Format("screenshots/{}.png", name)));
    if (!QDir().mkpath(file.path()) || !Grab().save(file.filePath()))
        throw IOException(Format("'{}' could not be written.", file.filePath()));
}

void WindowDriver::Click(Target target, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    QQuickItem* const item = Resolve(target);
    const QPointer<QQuickItem> aimed(item);
    MoveTo(Reach(item));
    if (!aimed)
        throw InvalidOperationException(u"The item has gone as the pointer came over it."_s);
    // The press goes where the item lies once the pointer rests over it: a layout that the move or its frames changed
    // would otherwise take the click somewhere else.
    QTest::mouseClick(&window_, button, modifiers, Reach(item).toPoint());
    Settle();
}

void WindowDriver::ClickAt(QPointF position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    MoveTo(position);
    QTest::mouseClick(&window_, button, modifiers, position.toPoint());
    Settle();
}

void WindowDriver::DoubleClick(Target target) {
    QTest::mouseDClick(&window_, Qt::LeftButton, {}, Reach(std::move(target)).toPoint());
    Settle();
}

void WindowDriver::MoveTo(QPointF position) {
    Settle();
    // QTest takes the origin to mean the window's centre.
    QTest::mouseMove(&window_, position.toPoint().isNull() ? QPoint(1, 1) : position.toPoint());
    Settle();
}

void WindowDriver::PressAt(QPointF position, Qt::MouseButton button) {
    MoveTo(position);
    QTest::mousePress(&window_, button, {}, position.toPoint());
    Settle();
}

QQuickItem* WindowDriver::PressTaker(Target target) {
    const QPointF position = Reach(std::move(target));
    PressAt(position);
    QQuickItem* const taker = window_.mouseGrabberItem();
    ReleaseAt(position);
    return taker;
}

void WindowDriver::ReleaseAt(QPointF position, Qt::MouseButton button) {
    QTest::mouseRelease(&window_, button, {}, position.toPoint());
    Settle();
}

void WindowDriver::Drag(QPointF from, QPointF to, int steps) {
    PressAt(from);
    for (int step = 1; step <= steps; ++step)
        MoveTo(from + (to - from) * step / steps);
    ReleaseAt(to);
}

void WindowDriver::Wheel(Target target, int notches, Qt::KeyboardModifiers modifiers) {
    const QPointF position = Reach(std::move(target));
    QWheelEvent event(position, window_.mapToGlobal(position), {}, {0, -notches * WheelNotch}, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    event.setTimestamp(QTest::lastMouseTimestamp += 100);
    QCoreApplication::sendEvent(&window_, &event);
    Settle();
}

void WindowDriver::WheelUntil(Target view, int notches, const std::function<bool()>& reached) {
    QQuickItem* const item = Resolve(view);
    const auto offsets = [item] {
        return QPointF(item->property("contentX").toReal(), item->property("contentY").toReal());
    };
    constexpr int MaxTurns = 500;
    for (int turn = 0; !reached(); ++turn) {
        if (turn == MaxTurns)
            throw TimeoutException(Format("{} turns of the wheel over '{}' did not get it there; it rests at {}.",
                                          MaxTurns, item->objectName(), QDebug::toString(offsets())));
        const QPointF before = offsets();
        Wheel(item, notches);
        WaitUntil([&] { return offsets() != before || !item->property("moving").toBool(); });
    }
}

void WindowDriver::ScrollIntoView(Target target) {
    QQuickItem* const item = Resolve(target);
    for (QQuickItem* ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (!ancestor->inherits("QQuickFlickable"))
            continue;
        const QRectF bounds = item->mapRectToItem(ancestor, QRectF({0, 0}, item->size()));
        Reveal(ancestor, "contentX", bounds.left(), bounds.right(), ancestor->width());
        // A scroll view of the application names what lies over its edges; a plain Flickable has nothing over them.
        Reveal(ancestor, "contentY", bounds.top(), bounds.bottom(), ancestor->height(),
               ancestor->property("topInset").toReal(), ancestor->property("bottomInset").toReal());
    }
}

void WindowDriver::Type(const QString& text) {
    for (const char32_t character : text.toUcs4()) {
        const auto key = character == U'\n' ? Qt::Key_Return : Qt::Key(QChar::toUpper(character));
        QTest::sendKeyEvent(QTest::Click, &window_, key, QString::fromUcs4(&character, 1), {});
    }
    Settle();
}

void WindowDriver::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&window_, key, modifiers);
    Settle();
}

void WindowDriver::LeaveAndReturn(const std::function<void()>& meanwhile) {
    QWindow other;
    other.resize(100, 100);
    other.show();
    other.requestActivate();
    WaitUntil([&] { return !window_.isActive(); });
    Settle();
    if (meanwhile)
        meanwhile();
    window_.requestActivate();
    WaitUntil([&] { return window_.isActive(); });
    Settle();
}

void WindowDriver::TabAway() {
    const auto onToolbar = [this] {
        for (const QQuickItem* item = window_.activeFocusItem(); item; item = item->parentItem()) {
            if (item->objectName() == u"editToolbar"_s)
                return true;
        }
        return false;
    };
    PressKey(Qt::Key_Tab);
    // Clear, the sign, Cancel and Done at most.
    for (int presses = 0; presses < 4 && onToolbar(); ++presses)
        PressKey(Qt::Key_Tab);
}

QStringList WindowDriver::TabOrder(int maxSteps) {
    QStringList reached;
    for (int step = 0; step < maxSteps; ++step) {
        PressKey(Qt::Key_Tab);
        const QQuickItem* focused = window_.activeFocusItem();
        if (!focused || focused->objectName().isEmpty())
            continue;
        if (reached.contains(focused->objectName()))
            break;
        reached << focused->objectName();
    }
    return reached;
}

void WindowDriver::ReplaceText(Target target, const QString& text) {
    Click(std::move(target));
    PressKey(Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        PressKey(Qt::Key_Delete);
    Type(text);
}

QQuickItem* WindowDriver::Resolve(const Target& target) {
    if (!target.Id.isEmpty())
        return Find(target.Id);
    const QPointer<QQuickItem> item(target.Item);
    Settle();
    if (target.Item && !item)
        throw InvalidOperationException(u"The item has gone as the window settled."_s);
    return target.Item ? target.Item : window_.contentItem();
}

QPointF WindowDriver::Reach(Target target) {
    QQuickItem* const item = Resolve(target);
    // A person aims where the item comes to rest. On a page that still rises into place, or in a scroll view that still
    // glides to what Tab reached, a frame that a busy machine delays between the aim and the press would move the item
    // away from under the pointer; scrolling it into view meanwhile would be undone by the glide.
    const QPointer<QQuickItem> aimed(item);
    WaitUntil([&] { return !aimed || (!IsComingIn(aimed) && !IsGliding(aimed)); });
    if (!aimed)
        throw InvalidOperationException(u"The item has gone as its page came in."_s);
    ScrollIntoView(item);
    const QRectF bounds = BoundsOf(item);
    if (bounds.isEmpty() || !window_.contentItem()->contains(bounds.center())) {
        throw InvalidOperationException(
            Format("'{}' cannot be hit: it lies at {}.", item->objectName(), QDebug::toString(bounds)));
    }
    return bounds.center();
}

QList<QQuickItem*> WindowDriver::VisibleItems(QQuickItem* within, const Predicate& matches) const {
    QList<QQuickItem*> found;
    CollectVisible(within ? within : window_.contentItem(), matches, found);
    return found;
}

QQuickItem* WindowDriver::WaitForItem(const QString& description, QQuickItem* within, const Predicate& matches) {
    // Settling may also replace the item to look within, which then can never show one.
    const QPointer<QQuickItem> scope(within);
    const auto none = [&] {
        if (within && !scope)
            throw InvalidOperationException(Format("The item in which to find an item {} has gone.", description));
        return VisibleItems(within, matches).isEmpty();
    };
    try {
        // Settling may replace the very item that was waited for.
        for (Settle(); none(); Settle())
            WaitUntil([&] { return !none(); });
    } catch (const TimeoutException&) {
        QStringList ids;
        for (QQuickItem* item : VisibleItems(within, [](QQuickItem* item) { return !item->objectName().isEmpty(); }))
            ids += item->objectName();
        throw TimeoutException(Format("No item {} came into view. Ids: {}. Texts: {}.", description, ids.join(", "),
                                      TextsIn(within).join(" | ")));
    }
    return VisibleItems(within, matches).first();
}

} // namespace Korvid
