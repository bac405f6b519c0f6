/*
 * Locks the weak link for one getter call, so the step outlives that call.
 */
#include "ui/pages/kinds/wizard/placeholder/PlaceholderModel.h"

namespace Korvid {

QString PlaceholderModel::Read(QString (IStepWithPlaceholder::*text)() const) const {
    const auto step = step_.lock();
    return step ? (*step.*text)() : QString();
}

} // namespace Korvid
