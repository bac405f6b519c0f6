#pragma once

#include "framework/observables/ViewProperty.h"
#include "framework/tasks/ThreadAffinity.h"
#include "navigation/IEditService.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace Korvid {

/// Puts the edit toolbar into the Tab order right after the input that it serves: Tab from the input goes through the
/// toolbar's buttons and then on to what follows the input, and Shift+Tab from the first button goes back to the
/// input. While the keyboard is on the toolbar, the edit stays the current one; once the keyboard leaves for anything
/// but the input, the edit ends as a loss of its focus would. A tap on a button still leaves the focus where it is.
/// Belongs to the UI thread.
class EditToolbarKeyboard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The toolbar: the items inside it that Tab may reach are its stops, in their order.
    Q_PROPERTY(QQuickItem* toolbar MEMBER toolbar_ NOTIFY toolbarChanged)
    /// While the toolbar shows and takes input.
    VIEW_WRITABLE_PROPERTY(bool, active, IsActive, SetActive, NOTIFY activeChanged)
    /// What the toolbar stands in for while it shows, such as the page's footer, which is hidden meanwhile: its stops
    /// still come after the last field in the Tab order.
    Q_PROPERTY(QQuickItem* standsInFor MEMBER standsInFor_ NOTIFY standsInForChanged)
    /// While the keyboard is on the toolbar. The toolbar stays enabled meanwhile, also as its edit ends: disabled with
    /// the focus on a button, it would drop the focus to nothing before the keyboard goes on.
    VIEW_PROPERTY(bool, holdsKeys, HoldsKeys, NOTIFY holdsKeysChanged)

public:
    explicit EditToolbarKeyboard(QObject* parent = nullptr);
    ~EditToolbarKeyboard() override;

    /// Whether the keyboard is on an edit toolbar, or on its way there: an input that loses the focus then keeps its
    /// edit.
    static bool HoldsKeyboard();

    bool IsActive() const { return active_; }
    bool HoldsKeys() const { return holder_ == this; }
    void SetActive(bool active);

Q_SIGNALS:
    void toolbarChanged();
    void activeChanged();
    void standsInForChanged();
    void holdsKeysChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Handles a press of Tab, or of Shift+Tab when `forward` is false. False leaves the key its usual course.
    bool MoveFocus(bool forward);
    QList<QQuickItem*> Stops() const;
    /// The first Tab stop after the item that lies outside the toolbar.
    QQuickItem* NextOutside(QQuickItem* item) const;
    /// Where Tab goes from the input once the keyboard leaves the toolbar: the next stop in reading order, which may
    /// lie in what the toolbar stands in for. That one is shown again for it; the edit ends as the focus gets there.
    QQuickItem* Following();
    void MoveTo(QQuickItem* item, bool forward);
    void OnFocusMoved();
    /// The keyboard has left: the edit ends as a loss of its focus would, unless the keyboard went back to its input.
    /// `announce` false leaves telling that the keyboard has left to the caller, once it has moved the focus.
    void Release(bool endEdit, bool announce = true);

    QPointer<QQuickItem> toolbar_;
    QPointer<QQuickItem> standsInFor_;
    QPointer<QQuickWindow> window_;
    bool active_ = false;
    /// While the keyboard is on the toolbar: the input that it came from, what follows that input, and its edit.
    QPointer<QQuickItem> input_;
    QPointer<QQuickItem> after_;
    std::weak_ptr<IEditWithToolbarSupport> edit_;
    QMetaObject::Connection focusMoves_;

    /// The toolbar that has the keyboard; there is one keyboard.
    static inline QPointer<EditToolbarKeyboard> holder_;
    static inline bool moving_ = false;
    const ThreadAffinity thread_;
};

} // namespace Korvid
