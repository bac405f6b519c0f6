#pragma once

#include "ui/controls/action_buttons/ButtonFactory.h"
#include "ui/controls/image_button/ImageButtonExModel.h"
#include "ui/pages/headers/simple/ISimpleHeaderModel.h"
#include "ui/pages/headers/tabbed/TabbedHeaderModelBase.h"

namespace Korvid {

/// The script's `{type: "simple", title, colorStyle, action}`, or a title and a button that code gives. UI thread.
class SimpleHeaderModel : public TabbedHeaderModelBase, public virtual ISimpleHeaderModel {
    STORED_VALUE(QString, Title)
    STORED_VALUE(std::shared_ptr<ImageButtonExModel>, ButtonModel)

public:
    /// What a script's header says, read whole before any of it is applied.
    struct Definition {
        using Model = SimpleHeaderModel;
        QString Title;
        QString ColorStyle;
        ButtonFactory::ButtonDefinition Button;
    };

    SimpleHeaderModel(const Definition& definition, const std::shared_ptr<IBasePageModel>& page);
    /// For a page that code builds; it keeps the neutral colours.
    SimpleHeaderModel(const std::shared_ptr<IBasePageModel>& page, QString title,
                      std::shared_ptr<ImageButtonExModel> button);

    /// JsApiInvalidUsageException, or the button's error, for wrong input.
    static Definition Read(const IJsObject& header);
    void Apply(const Definition& definition);
    void Update(const IJsObject& header) override;
};

} // namespace Korvid
