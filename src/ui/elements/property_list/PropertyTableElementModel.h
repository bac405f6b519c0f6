#pragma once

#include "ui/elements/base/ElementWithPropertiesModel.h"

namespace Korvid {

/// A script's "propertyTableElement": the property list's twin, whose rows given as a bare array stand in a table,
/// inline when `compact`. A tap on its card follows `actionUri` when it has one, and only otherwise runs
/// `actionAsync`. Belongs to the UI thread.
class PropertyTableElementModel : public ElementWithPropertiesModel {
public:
    /// The lines of each value in the compact form.
    static constexpr int ConstLimitLines = 2;

    /// Throws FormatException for an `actionUri` that is no navigation target.
    void Update(const IJsObject& props, const IJsObject& children) override;

protected:
    int GetNumberOfLinesInCompactMode() const override { return ConstLimitLines; }
};

} // namespace Korvid
