/*
 * Fades a label's colour out, swaps its text while it is transparent, and fades it in again. The
 * fades share one `NewestWins`, so a newer fade ends the one under way.
 */
#include "ui/theme/label_models/LabelFaderViewModel.h"

#include "foundation/colors/ColorSpaceHelper.h"
#include "framework/tasks/Timers.h"

namespace Korvid {

LabelFaderViewModel::LabelFaderViewModel(QString text, QColor color) : baseColor_(color) {
    SetColor(color);
    SetText(std::move(text));
}

void LabelFaderViewModel::SetText(QString text) {
    // Compared with the requested text, not the shown one: repeating a text during its fade
    // doesn't restart it.
    if (text == requestedText_)
        return;
    requestedText_ = std::move(text);
    Detach(ChangeTextAsync());
}

Task<bool> LabelFaderViewModel::FadeOutAsync() {
    return FadeAsync(0, QEasingCurve::OutSine);
}

Task<bool> LabelFaderViewModel::FadeInAsync() {
    return FadeAsync(255, QEasingCurve::InSine);
}

Task<> LabelFaderViewModel::ChangeTextAsync() {
    // A fade that lost to a newer one leaves the text to that one.
    if (!co_await FadeOutAsync())
        co_return;
    shownText_.Set(requestedText_);
    if (!requestedText_.isEmpty())
        co_await FadeInAsync();
}

Task<bool> LabelFaderViewModel::FadeAsync(int alpha, QEasingCurve easing) {
    const NewestWins::Ticket fade = fades_.Begin();
    QColor goal = baseColor_;
    goal.setAlpha(alpha);
    for (auto elapsed = 0ms; elapsed < FadeTime;) {
        // The last step is shortened to end on time: 43 steps of 16 ms make 688, and 12 remain of
        // 700.
        const auto frame = std::min(FadeRate, FadeTime - elapsed);
        co_await Delay(frame);
        if (!fade.IsCurrent())
            co_return false;
        elapsed += frame;
        const double progress = easing.valueForProgress(double(elapsed.count()) / FadeTime.count());
        SetColor(ColorSpaceHelper::MixColors(Color(), goal, progress));
    }
    SetColor(goal);
    co_return true;
}

} // namespace Korvid
