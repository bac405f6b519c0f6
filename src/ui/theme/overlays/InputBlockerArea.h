#pragma once

#include "framework/observables/ViewProperty.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QPointer>
#include <QQuickItem>

#include <memory>
#include <optional>
#include <vector>

namespace Korvid {

/// Keeps the pointer and the wheel from a page while the page is briefly busy, as while a field commits its value or
/// the page is built. A click on it is not lost: it reaches the page once the area hides and the page has been laid
/// out, so that it meets what stands there by then, as the tabs of a page that has just slid in, if it lands inside
/// `scope` then and the page is still shown, even when the area has gone with what hid it, as a leaving overlay's
/// does. So does a press that the area took and whose finger lifts only after it hid, as a tap on a page that is still
/// fading in: it reaches the page as the finger lifts. Several clicks, as on a choice and then on a checkbox, reach it
/// each in turn. The second click of a double click stays swallowed, so that the action that made the page busy does
/// not run twice; so does a click while `holdsClicks` is false, as while the page apologizes for a long wait. Belongs
/// to the UI thread. While it holds a press or a click, the keys typed meanwhile are held too and follow the click, so
/// that they reach what the click focuses, as the field tapped; if the click is dropped, they go on to where the focus
/// is then. Shortcuts are not held: the window has taken those before the keys reach it.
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
    class KeyHold;

    static void HandOn(QPointer<InputBlockerArea> area, QQuickItem& scope, std::vector<QPointF> scenePositions,
                       std::shared_ptr<KeyHold> keys);
    /// Holds the keys from now on, behind the clicks held, or lets them go once no press or click is held.
    void HoldKeys();
    void SettleKeys();
    void TakeKeys(std::shared_ptr<KeyHold> older);
    static void Replay(QQuickItem& scope, QPointF scenePosition);
    static bool LandsInScope(const QQuickItem& scope, QPointF scenePosition);

    QPointer<QQuickItem> scope_;
    bool holdsClicks_ = true;
    /// Of the press that may become a held click, and of the clicks that are held, oldest first; in window coordinates.
    std::optional<QPointF> pressed_;
    std::vector<QPointF> held_;
    /// Of the keys typed since the first of those was pressed; they go on as the last owner lets go of them.
    std::shared_ptr<KeyHold> keys_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
