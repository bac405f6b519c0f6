#pragma once

#include "framework/collections/ListProperties.h"
#include "ui/controls/tags/TagViewModel.h"
#include "ui/controls/title_with_icon/TitleWithIconViewModel.h"
#include "ui/elements/base/ElementWithPropertiesViewModel.h"
#include "ui/elements/item/BaseItemElementModel.h"
#include "ui/theme/label_models/LabelViewModel.h"

namespace Korvid {

/// What the views of both items bind: the heading, the line below it, the quantity texts and the tags.
/// Belongs to the UI thread.
class BaseItemElementViewModel : public ElementWithPropertiesViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// A shown model has always had a heading: its first update succeeded.
    DERIVED_OBJECT(TitleWithIconViewModel, TextNextToIcon, Make<TitleWithIconViewModel>(item_->HeadingText()))
    DERIVED_OBJECT(LabelViewModel, Description, Make<LabelViewModel>(item_->Description()))
    DERIVED_PROPERTY(QString, Quantity, item_->Quantity())
    /// Whether the quantity box shows: a quantity of blanks is none.
    DERIVED_PROPERTY(bool, HasQuantity, !item_->Quantity().trimmed().isEmpty())
    /// "2 pcs", or "2" without a unit; empty while there is no quantity.
    DERIVED_PROPERTY(QString, QuantityAndUnit, QuantityAndUnitOf(item_->Quantity(), item_->Unit()))
    /// Hidden while the unit is empty.
    DERIVED_OBJECT(LabelViewModel, Unit, Make<LabelViewModel>(item_->Unit()))
    MAPPED_LIST(TagViewModel, Tags, item_->Tags(), Make<TagViewModel>(item))
    DERIVED_PROPERTY(bool, IsTagListVisible, !item_->Tags().empty())

public:
    BaseItemElementViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<BaseItemElementModel> model)
        : ElementWithPropertiesViewModel(std::move(slot), model), item_(std::move(model)) {}

    static QString QuantityAndUnitOf(const QString& quantity, const QString& unit);

private:
    const std::shared_ptr<BaseItemElementModel> item_;
};

} // namespace Korvid
