#pragma once

#include "ui/pages/headers/detailed/IDetailedHeaderModel.h"
#include "ui/pages/headers/tabbed/TabbedHeaderModelBase.h"

namespace Korvid {

/// The script's `{type: "detailed", titles, minimizable, colorStyle}`. UI thread.
class DetailedHeaderModel : public TabbedHeaderModelBase, public virtual IDetailedHeaderModel {
    STORED_VALUE(QStringList, Title)
    STORED_VALUE(bool, Minimizable)

public:
    DetailedHeaderModel(const IJsObject& header, const std::shared_ptr<IBasePageModel>& page);

    /// Throws ArgumentException, changing nothing, without "titles" or without a first title.
    void Update(const IJsObject& header) override;
};

} // namespace Korvid
