/*
 * Fades the shown colour between rest, hover and flash with one reusable animation. The setters
 * change what Goal returns, StartFade runs from the present colour towards it, and a flash is two
 * fades, the second started when the first finishes.
 */
#include "ui/controls/image_button/ButtonBackground.h"

#include "foundation/colors/ColorSpaceHelper.h"

#include <QVariantAnimation>

namespace Korvid {
namespace {

constexpr int FadeMilliseconds = 150;

/// Transparent has a hue too, white or black, which would shine through on the way to the other colour.
QColor TransparentAs(const QColor& color, const QColor& other) {
    return color.alpha() == 0 ? QColor(other.red(), other.green(), other.blue(), 0) : color;
}

QColor Between(const QColor& from, const QColor& to, double progress) {
    // The end returns `to` itself because the mix may borrow a hue: red to transparent white
    // passes through clear red, yet ends as white with alpha 0.
    return progress >= 1 ? to : ColorSpaceHelper::MixColors(TransparentAs(from, to), TransparentAs(to, from), progress);
}

} // namespace

void ButtonBackground::SetRestColor(const QColor& color) {
    thread_.Check();
    restColor_ = color;
    ShowGoalUnlessFading();
    Q_EMIT settingsChanged();
}

void ButtonBackground::SetHoverColor(const QColor& color) {
    thread_.Check();
    hoverColor_ = color;
    ShowGoalUnlessFading();
    Q_EMIT settingsChanged();
}

void ButtonBackground::SetHovered(bool isHovered) {
    thread_.Check();
    if (std::exchange(isHovered_, isHovered) == isHovered)
        return;
    // During a flash the hover is only recorded; the fade back reads it through Goal.
    if (!flashColor_.isValid())
        StartFade();
    Q_EMIT settingsChanged();
}

void ButtonBackground::FlashImpl(const QColor& color) {
    thread_.Check();
    flashColor_ = color;
    StartFade();
}

QColor ButtonBackground::Goal() const {
    const QColor goal = flashColor_.isValid() ? flashColor_ : isHovered_ ? hoverColor_ : restColor_;
    return goal.isValid() ? goal : QColor(Qt::transparent);
}

void ButtonBackground::ShowGoalUnlessFading() {
    // A running fade asks for the goal at each step, so it turns towards the new colour without a
    // restart.
    if (!fade_ || fade_->state() != QAbstractAnimation::Running)
        Show(Goal());
}

void ButtonBackground::StartFade() {
    if (!fade_) {
        fade_ = new QVariantAnimation(this);
        fade_->setDuration(FadeMilliseconds);
        fade_->setKeyValues({{0, 0.0}, {1, 1.0}});
        connect(fade_, &QVariantAnimation::valueChanged, this,
                [this](const QVariant& progress) { Show(Between(fadeStart_, Goal(), progress.toDouble())); });
        connect(fade_, &QAbstractAnimation::finished, this, [this] {
            // Clearing the flash colour first makes Goal return hover or rest, and keeps the
            // second fade from starting a third.
            if (std::exchange(flashColor_, QColor()).isValid())
                StartFade();
        });
    }
    // A running animation ignores start(), hence the stop.
    fade_->stop();
    fadeStart_ = color_;
    fade_->start();
}

void ButtonBackground::Show(const QColor& color) {
    if (std::exchange(color_, color) != color)
        Q_EMIT colorChanged();
}

} // namespace Korvid
