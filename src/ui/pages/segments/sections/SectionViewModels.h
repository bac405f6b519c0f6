#pragma once

#include "ui/pages/segments/sections/ISectionModel.h"

namespace Korvid {

/// The one view-model of each section model while anyone shows it: a general section's header, a footer's row, a
/// search category's caption or the implicit section's empty row. What a section factory hands out. UI thread.
class SectionViewModels {
public:
    /// Null for a null model. InvalidOperationException for a kind of section that has no view-model.
    static std::shared_ptr<ISectionViewModel> Get(const std::shared_ptr<ISectionModel>& model);
};

} // namespace Korvid
