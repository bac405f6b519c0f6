/*
 * Takes over the caller's share of the model it shows.
 */
#include "ui/pages/kinds/wizard/progress/ProgressBarViewModel.h"

namespace Korvid {

ProgressBarViewModel::ProgressBarViewModel(std::shared_ptr<IProgressBarModel> model) : model_(std::move(model)) {}

} // namespace Korvid
