/*
 * Runs a button's action one run at a time, and compares and hashes models by their texts.
 */
#include "ui/controls/image_button/ImageButtonExModel.h"

namespace Korvid {

Task<> ImageButtonExModel::RunActionAsync(QQuickItem* view) {
    const ButtonAction action = ActionAsync();
    // An empty action must stop here, since calling it would dereference a null pointer.
    if (run_.IsRunning() || !action)
        return {};
    return run_.Start([&] { return action(view); });
}

bool ImageButtonExModel::Equals(const ImageButtonExModel& other) const {
    return EqualsWithoutAction(other) && ActionAsync() == other.ActionAsync();
}

bool ImageButtonExModel::EqualsWithoutAction(const ImageButtonExModel& other) const {
    return Source() == other.Source() && Caption() == other.Caption() && Id() == other.Id();
}

std::size_t qHash(const ImageButtonExModel& model, std::size_t seed) {
    // An absent text counts 1; it equals the empty one, so that one counts 1 as well.
    const auto hashOf = [seed](const QString& text) { return text.isEmpty() ? std::size_t(1) : qHash(text, seed); };
    // The action is left out, so models that differ only in it collide. Three empty texts give 1 *
    // 397 ^ 1 ^ 1 = 397.
    return hashOf(model.Source()) * 397 ^ hashOf(model.Caption()) ^ hashOf(model.Id());
}

} // namespace Korvid
