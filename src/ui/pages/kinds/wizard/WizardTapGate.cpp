#include "ui/pages/kinds/wizard/WizardTapGate.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <QTouchEvent>

#include <algorithm>

namespace Korvid {
namespace {

/// More are swallowed clicks of the steps before, which the blocker never hands on.
constexpr std::size_t MostHeldPresses = 16;

bool SamePlace(QPointF held, QPointF handedOn) {
    return (held - handedOn).manhattanLength() < 0.5;
}

} // namespace

WizardTapGate::WizardTapGate(QQuickItem* parent) : QQuickItem(parent) {}

WizardTapGate::~WizardTapGate() {
    Watch(nullptr);
}

void WizardTapGate::SetStep(int step) {
    thread_.Check();
    if (step_ == step)
        return;
    step_ = step;
    std::erase_if(held_, [step](const HeldPress& press) { return press.Step < step - 1; });
    Q_EMIT stepChanged();
}

void WizardTapGate::itemChange(ItemChange change, const ItemChangeData& value) {
    thread_.Check();
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange)
        Watch(value.window);
}

void WizardTapGate::Watch(QQuickWindow* window) {
    if (window_ == window)
        return;
    if (window_)
        window_->removeEventFilter(this);
    window_ = window;
    if (window)
        window->installEventFilter(this);
}

bool WizardTapGate::eventFilter(QObject* watched, QEvent* event) {
    thread_.Check();
    if (watched != window_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        isDropping_ = Drops(mouse->scenePosition(), event->spontaneous());
        return isDropping_;
    }
    case QEvent::MouseButtonRelease:
        return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && std::exchange(isDropping_, false);
    case QEvent::TouchBegin: {
        // The blocker takes a touch as the press that the window makes of it, which comes through here no more.
        const auto* touch = static_cast<QTouchEvent*>(event);
        if (touch->points().size() == 1)
            Drops(touch->points().constFirst().scenePosition(), event->spontaneous());
        return false;
    }
    default:
        return false;
    }
}

bool WizardTapGate::Drops(QPointF scenePosition, bool isSpontaneous) {
    if (!isVisible() || !contains(mapFromScene(scenePosition)))
        return false;
    if (isSpontaneous) {
        // The user's press: the blocker holds it while the page is busy, for the step on screen now.
        if (blocking_) {
            held_.push_back({scenePosition, step_});
            if (held_.size() > MostHeldPresses)
                held_.erase(held_.begin());
        }
        return false;
    }
    // The blocker hands on what it held, oldest first. Presses on one place are alike but for their step, so taking
    // the newest leaves a swallowed one of a step before to none but a press of that step.
    const auto held = std::find_if(held_.rbegin(), held_.rend(), [scenePosition](const HeldPress& press) {
        return SamePlace(press.Position, scenePosition);
    });
    if (held == held_.rend())
        return false;
    const int aimedAt = held->Step;
    held_.erase(std::next(held).base());
    return aimedAt != step_;
}

} // namespace Korvid
