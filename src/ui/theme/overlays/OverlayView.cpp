/*
 * Moves one progress value between 0 and 1 with a single animation whose end callers can await.
 * Entering and leaving both go through RunToAsync, which first ends any run still under way, so at
 * most one is pending. Moving the focus is separate and follows the window's Tab chain.
 */
#include "ui/theme/overlays/OverlayView.h"

#include "ui/theme/focus/WindowFocus.h"

#include <QQuickWindow>

namespace Korvid {

OverlayView::OverlayView(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemIsFocusScope);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        // Values reported while no run is pending, as when new start and end values are set, must
        // not move the progress.
        if (run_)
            SetProgress(value.toReal());
    });
    connect(&animation_, &QVariantAnimation::finished, this, &OverlayView::EndRun);
}

bool OverlayView::MoveFocusImpl(bool forward) {
    thread_.Check();
    QQuickItem* const current = WindowFocus::ItemOf(window());
    if (!current)
        return false;
    // The chain is a ring: a repeated item means that no Tab stop lies inside.
    QSet<QQuickItem*> seen;
    for (QQuickItem* next = current->nextItemInFocusChain(forward); next && !seen.contains(next);
         next = next->nextItemInFocusChain(forward)) {
        seen.insert(next);
        if (isAncestorOf(next)) {
            next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

Task<> OverlayView::EnterAsync(bool animate) {
    thread_.Check();
    if (animate)
        SetProgress(0);
    return RunToAsync(1, animate ? enterDuration_ : 0);
}

Task<> OverlayView::LeaveAsync(bool animate, QQuickItem* underneath) {
    thread_.Check();
    isLeaving_ = true;
    underneath_ = underneath;
    Q_EMIT isLeavingChanged();
    // Leaving halfway through the rise takes less time: at progress 0.25, 200 ms become 50.
    return RunToAsync(0, animate ? qRound(exitDuration_ * progress_) : 0);
}

Task<> OverlayView::RunToAsync(qreal target, int duration) {
    animation_.stop();
    // Stopping midway emits no finished signal, so the earlier waiter is released here.
    EndRun();
    if (duration <= 0) {
        SetProgress(target);
        co_return;
    }
    animation_.setStartValue(progress_);
    animation_.setEndValue(target);
    animation_.setDuration(duration);
    const Task<> ended = run_.emplace().GetTask();
    animation_.start();
    co_await ended;
}

void OverlayView::EndRun() {
    // Emptied before completing, so that a run started by the waiter is kept.
    if (const auto run = std::exchange(run_, std::nullopt))
        run->SetCompleted();
}

void OverlayView::SetProgress(qreal progress) {
    if (std::exchange(progress_, progress) != progress)
        Q_EMIT progressChanged();
}

} // namespace Korvid
