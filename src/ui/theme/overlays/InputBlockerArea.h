#pragma once

#include "framework/observables/ViewProperty.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QPointer>
#include <QQuickItem>

#include <memory>

namespace Korvid {

/// Keeps the pointer and the wheel from a page while the page is briefly busy, as while a field commits its value or
/// the page is built. A click on it is not lost: it reaches the page once the area hides and the page has been laid
/// out, so that it meets what stands there by then, as the tabs of a page that has just slid in, if it lands inside
/// `scope` then and the page is still shown, even when the area has gone with what hid it, as a leaving overlay's
/// does. So does a press that the area took and whose finger lifts only after it hid, as a tap on a page that is still
/// fading in: it reaches the page as the finger lifts. Several clicks, as on a choice and then on a checkbox, reach it
/// each in turn. The second click of a double click stays swallowed, so that the action that made the page busy does
/// not run twice; so does a click while `holdsClicks` is false, as while the page apologizes for a long wait. Belongs
/// to the UI thread. While it holds a press or a click, the keys typed meanwhile and the text of an input method are
/// held too, each behind the click it came after, so that it reaches what that click focuses, as the field tapped;
/// nor is a key taken as a shortcut before the click has been handed on, as what the click focuses may take the key
/// itself. What is held behind a click that is dropped goes on to where the focus is then, and so does what is held
/// as the area goes away, once its page has gone.
class InputBlockerArea : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* scope MEMBER scope_ NOTIFY scopeChanged)
    VIEW_WRITABLE_PROPERTY(bool, holdsClicks, HoldsClicks, SetHoldsClicks, NOTIFY holdsClicksChanged)

public:
    explicit InputBlockerArea(QQuickItem* parent = nullptr);

    bool HoldsClicks() const { return holdsClicks_; }
    void SetHoldsClicks(bool holds);

Q_SIGNALS:
    void scopeChanged();
    void holdsClicksChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    class LiftAfterHiding;
    class Hold;

    static void HandOn(QPointer<InputBlockerArea> area, QQuickItem& scope, std::shared_ptr<Hold> hold);
    static void Play(QPointer<InputBlockerArea> area, QPointer<QQuickItem> scope, std::shared_ptr<Hold> hold);
    /// Adds what an older hold keeps to this area's, each step where it came.
    void Take(std::shared_ptr<Hold> older);
    /// Lets the hold go once it keeps no press or click, so that its keys go on to the focus.
    void LetGoIfNoClick();
    static void Replay(QQuickItem& scope, QPointF scenePosition);
    static bool LandsInScope(const QQuickItem& scope, QPointF scenePosition);

    QPointer<QQuickItem> scope_;
    bool holdsClicks_ = true;
    /// The press that may become a held click, the clicks held and what was typed behind them, from the first press on.
    std::shared_ptr<Hold> hold_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
