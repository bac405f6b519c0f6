#pragma once

#include "support/core/Await.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>
#include <ostream>

QT_BEGIN_NAMESPACE
void PrintTo(const QColor& color, std::ostream* stream);
void PrintTo(const QPointF& point, std::ostream* stream);
void PrintTo(const QSizeF& size, std::ostream* stream);
void PrintTo(const QRectF& rect, std::ostream* stream);
void PrintTo(const QVariant& value, std::ostream* stream);
QT_END_NAMESPACE

namespace Korvid {

/// Uses a window as a person would: it sees only what is visible, and acts through real mouse and key events.
/// Wait for anything else with `WaitUntil`.
class WindowDriver {
public:
    /// An item, or the automation id (objectName) of one, which is then waited for.
    struct Target {
        Target(QQuickItem* item) : Item(item) {}
        Target(const char* id) : Id(QString::fromUtf8(id)) {}
        Target(QString id) : Id(std::move(id)) {}

        QQuickItem* Item = nullptr;
        QString Id;
    };

    /// Shows the window and gives it the focus.
    explicit WindowDriver(QQuickWindow& window);

    QQuickWindow& Window() const { return window_; }
    void Resize(QSize size);
    /// Runs the queued work and lays everything out. Every action and question here does so by itself.
    void Settle();

    // Looking

    /// Waits for the first visible item with the id. If none comes, the error lists the ids that are there.
    QQuickItem* Find(const QString& id, QQuickItem* within = nullptr);
    /// Waits for the first visible item that shows exactly this text.
    QQuickItem* FindText(const QString& text, QQuickItem* within = nullptr);
    /// The visible items with the id, now.
    QList<QQuickItem*> FindAll(const QString& id, QQuickItem* within = nullptr);
    bool IsShown(const QString& id, QQuickItem* within = nullptr) { return !FindAll(id, within).isEmpty(); }
    void WaitUntilGone(const QString& id);

    /// All visible texts in the item, or in the window, in the order of the item tree.
    QStringList TextsIn(Target target = Target(static_cast<QQuickItem*>(nullptr)));
    /// The item's `text`, or else the texts inside it joined by spaces.
    QString TextOf(Target target);
    /// Throws for a property that the item does not have. `name` may be grouped: "font.pixelSize".
    QVariant Property(Target target, const QString& name);
    /// In window coordinates.
    QRectF BoundsOf(Target target);

    /// The window's pixels, once the images on it have loaded.
    QImage Grab();
    QImage Grab(Target target);
    QColor ColorAt(QPointF position) { return Grab().pixelColor((position * window_.devicePixelRatio()).toPoint()); }
    /// Writes build/screenshots/<name>.png.
    void SaveScreenshot(const QString& name);

    // Acting. A target is waited for until the overlay that holds it has come in and the scroll views around it have
    // stopped gliding, scrolled into view clear of what lies over their edges (a page's header and footer, the edit
    // toolbar), and hit at its centre.

    void Click(Target target, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});
    void ClickAt(QPointF position, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});
    void DoubleClick(Target target);
    /// Presses and releases at the target, and gives the item that took the press: null where it reached none, and
    /// another item where it went through the target to what lies beneath.
    QQuickItem* PressTaker(Target target);
    void Hover(Target target) { MoveTo(Reach(std::move(target))); }
    void MoveTo(QPointF position);
    void PressAt(QPointF position, Qt::MouseButton button = Qt::LeftButton);
    void ReleaseAt(QPointF position, Qt::MouseButton button = Qt::LeftButton);
    void Drag(QPointF from, QPointF to, int steps = 10);
    /// Positive `notches` scroll down.
    void Wheel(Target target, int notches, Qt::KeyboardModifiers modifiers = {});
    /// Turns the wheel over a scroll view `notches` at a time until `reached` holds, as someone watching it would:
    /// each turn waits until the content has moved, or has come to rest. Throws a TimeoutException if it never holds.
    void WheelUntil(Target view, int notches, const std::function<bool()>& reached);
    void ScrollIntoView(Target target);

    /// These go to the item with the focus.
    void Type(const QString& text);
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Presses Tab until the focus comes back to a named item it has reached already, or `maxSteps` times, and gives
    /// the names of the items it reached, in order. Unnamed items are passed over.
    QStringList TabOrder(int maxSteps = 16);
    /// Leaves the item with the focus by Tab, passing over the buttons of the edit toolbar that Tab reaches after an
    /// edit's input: the edit has ended once this returns.
    void TabAway();
    /// Clicks into an input, selects what it holds and types over it.
    void ReplaceText(Target target, const QString& text);
    /// Switches to another window and back, as a user does; `meanwhile` runs while this one is in the background.
    void LeaveAndReturn(const std::function<void()>& meanwhile = {});

private:
    using Predicate = std::function<bool(QQuickItem*)>;

    QQuickItem* Resolve(const Target& target);
    QPointF Reach(Target target);
    QList<QQuickItem*> VisibleItems(QQuickItem* within, const Predicate& matches) const;
    QQuickItem* WaitForItem(const QString& description, QQuickItem* within, const Predicate& matches);

    QQuickWindow& window_;
};

} // namespace Korvid
