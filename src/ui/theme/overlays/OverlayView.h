#pragma once

#include "framework/observables/ViewAccess.h"
#include "framework/observables/ViewProperty.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariantAnimation>

#include <optional>

namespace Korvid {

/// The root of a view that comes and goes above the window's content. Belongs to the UI thread.
///
/// It only keeps time: the view binds its look to `progress`, which runs from 0 to 1 and back.
class OverlayView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int enterDuration MEMBER enterDuration_ NOTIFY settingsChanged)
    Q_PROPERTY(int exitDuration MEMBER exitDuration_ NOTIFY settingsChanged)
    /// False leaves the keyboard with the input underneath.
    Q_PROPERTY(bool takesFocus MEMBER takesFocus_ NOTIFY settingsChanged)
    /// Whether nothing that the view lies over gets a press, a hover or the wheel while it is shown; false where its
    /// background lets them through.
    Q_PROPERTY(bool coversUnderneath MEMBER coversUnderneath_ NOTIFY settingsChanged)
    VIEW_PROPERTY(qreal, progress, Progress, NOTIFY progressChanged)
    VIEW_PROPERTY(bool, isLeaving, IsLeaving, NOTIFY isLeavingChanged)
    /// What the view uncovers as it leaves: the overlay beneath it or the root view. A click while it leaves is meant
    /// for that.
    VIEW_PROPERTY(QQuickItem*, underneath, Underneath, NOTIFY isLeavingChanged)

public:
    explicit OverlayView(QQuickItem* parent = nullptr);

    bool TakesFocus() const { return takesFocus_; }
    bool CoversUnderneath() const { return coversUnderneath_; }
    qreal Progress() const { return progress_; }
    bool IsLeaving() const { return isLeaving_; }
    QQuickItem* Underneath() const { return underneath_; }

    /// Gives the focus to the next or the previous Tab stop inside the view, round at the ends, as the arrow keys of a
    /// menu do. False when it has none.
    VIEW_INVOKABLE(bool, moveFocus, (bool forward), MoveFocusImpl(forward))
    bool MoveFocusImpl(bool forward);

    /// Also ends when the view starts to leave.
    Task<> EnterAsync(bool animate);
    Task<> LeaveAsync(bool animate, QQuickItem* underneath);

Q_SIGNALS:
    void settingsChanged();
    void progressChanged();
    void isLeavingChanged();

private:
    Task<> RunToAsync(qreal target, int duration);
    void EndRun();
    void SetProgress(qreal progress);

    int enterDuration_ = 200;
    int exitDuration_ = 200;
    bool takesFocus_ = true;
    bool coversUnderneath_ = true;
    qreal progress_ = 1;
    bool isLeaving_ = false;
    QPointer<QQuickItem> underneath_;
    QVariantAnimation animation_;
    std::optional<TaskCompletionSource<>> run_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
