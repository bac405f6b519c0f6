#pragma once

#include "ui/pages/segments/sections/SectionModelBase.h"

namespace Korvid {

/// The implicit section of the cards that stand above a tab's first declared section. It has no header, never
/// collapses, and refuses script updates. Belongs to the UI thread.
class EmptySectionModel : public SectionModelBase {
public:
    static constexpr QStringView EmptySectionModelId = u"emptySection";

    explicit EmptySectionModel(double sortOrder);

    QString Id() const override { return EmptySectionModelId.toString(); }
    QString SectionType() const override { return EmptySectionModelId.toString(); }
    bool IsVisible() const override { return true; }
    /// Throws NotSupportedException.
    void Update(const IJsObject& props, double sortOrder) override;
    /// Throws NotSupportedException.
    bool SetIsCollapsed(std::optional<bool> isCollapsed) override;
};

} // namespace Korvid
