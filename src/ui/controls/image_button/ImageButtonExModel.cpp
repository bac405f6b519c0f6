#include "ui/controls/image_button/ImageButtonExModel.h"

#include <QScopedValueRollback>

namespace Korvid {

Task<> ImageButtonExModel::RunActionAsync(QQuickItem* view) {
    const auto self = Shared(this);
    const ButtonAction action = ActionAsync();
    if (isRunning_ || !action)
        co_return;
    const QScopedValueRollback running(isRunning_, true);
    co_await action(view);
}

bool ImageButtonExModel::Equals(const ImageButtonExModel& other) const {
    return EqualsWithoutAction(other) && ActionAsync() == other.ActionAsync();
}

bool ImageButtonExModel::EqualsWithoutAction(const ImageButtonExModel& other) const {
    return Source() == other.Source() && Caption() == other.Caption() && Id() == other.Id();
}

} // namespace Korvid
