#include "ui/pages/segments/infobar/InfoListViewModel.h"

namespace Korvid {

std::shared_ptr<PropertyViewModel> InfoListViewModel::RowAt(qsizetype index) {
    const auto rows = model_->PropertyList();
    return index < rows.size() ? Make<PropertyViewModel>(rows[index], std::weak_ptr<PropertiesModel>()) : nullptr;
}

} // namespace Korvid
