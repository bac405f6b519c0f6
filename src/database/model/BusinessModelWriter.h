#pragma once

#include "database/model/BusinessModel.h"

namespace Korvid {

/// The model as JSON that `BusinessModelReader` reads back unchanged.
StoredBusinessModel WriteBusinessModel(const BusinessModel& model);

} // namespace Korvid
