#pragma once

#include "ui/controls/image_button/ImageButtonExModel.h"
#include "ui/pages/headers/simple/ISimpleHeaderModel.h"
#include "ui/pages/headers/tabbed/TabbedHeaderModelBase.h"

namespace Korvid {

/// The script's `{type: "simple", title, colorStyle, action}`, or a title and a button that code gives. UI thread.
class SimpleHeaderModel : public TabbedHeaderModelBase, public virtual ISimpleHeaderModel {
    STORED_VALUE(QString, Title)
    STORED_VALUE(std::shared_ptr<ImageButtonExModel>, ButtonModel)

public:
    SimpleHeaderModel(const IJsObject& header, const std::shared_ptr<IBasePageModel>& page);
    /// For a page that code builds; it keeps the neutral colours.
    SimpleHeaderModel(const std::shared_ptr<IBasePageModel>& page, QString title,
                      std::shared_ptr<ImageButtonExModel> button);

    void Update(const IJsObject& header) override;
};

} // namespace Korvid
