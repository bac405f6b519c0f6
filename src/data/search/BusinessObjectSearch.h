#pragma once

#include "data/facades/ISearchCore.h"

namespace Korvid {

class RowReader;

/// Finds the records that contain a text and groups them under their visible roots. For the database thread.
SearchHitsByType SearchBusinessObjects(const RowReader& rows, const QString& searchTerm,
                                       const QStringList& businessDefinitionTypes, const CancellationToken& token);

} // namespace Korvid
