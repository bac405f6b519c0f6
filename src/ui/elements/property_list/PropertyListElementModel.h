#pragma once

#include "ui/elements/base/ElementWithPropertiesModel.h"

namespace Korvid {

/// A script's "propertyListElement": a title with an icon over caption/value rows, with an optional footer. Rows given
/// as a bare array are listed one below the other, caption above value. Belongs to the UI thread.
class PropertyListElementModel : public ElementWithPropertiesModel {
public:
    /// The lines of each value in the compact form.
    static constexpr int SummaryCardMaxLinesNumber = 2;

    void Update(const IJsObject& props, const IJsObject& children) override;

protected:
    int GetNumberOfLinesInCompactMode() const override { return SummaryCardMaxLinesNumber; }
};

} // namespace Korvid
