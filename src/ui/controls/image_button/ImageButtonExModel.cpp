#include "ui/controls/image_button/ImageButtonExModel.h"

namespace Korvid {

Task<> ImageButtonExModel::RunActionAsync(QQuickItem* view) {
    const ButtonAction action = ActionAsync();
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

} // namespace Korvid
