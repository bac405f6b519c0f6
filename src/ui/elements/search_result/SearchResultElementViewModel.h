#pragma once

#include "framework/collections/ListProperties.h"
#include "ui/controls/caption_value/CaptionValueViewModel.h"
#include "ui/elements/base/ElementViewModelBase.h"
#include "ui/elements/search_result/SearchResultElementModel.h"
#include "ui/theme/icons/IconUtils.h"

namespace Korvid {

/// A search hit in a card with its padding. Where its slot is a search result, the view emphasises what matches the
/// term. Belongs to the UI thread.
class SearchResultElementViewModel : public ElementViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Heading, model_->Heading())
    DERIVED_PROPERTY(QString, Description, model_->Description())
    DERIVED_PROPERTY(bool, HasDescription, !model_->Description().isEmpty())
    DERIVED_PROPERTY(QString, Quantity, model_->Quantity())
    DERIVED_PROPERTY(QString, Unit, model_->Unit())
    /// A quantity of spaces only shows no box.
    DERIVED_PROPERTY(bool, HasQuantity, !model_->Quantity().trimmed().isEmpty())
    /// The picture's resource, also for a script's stock key; empty for none.
    DERIVED_PROPERTY(QString, IconSource,
                     !model_->Icon() || model_->Icon()->PrimaryImageSource().isEmpty()
                         ? QString()
                         : IconUtils::GetIcon(model_->Icon()->PrimaryImageSource()))
    DERIVED_PROPERTY(bool, HasIcon, !IconSource().isEmpty())
    DERIVED_PROPERTY(Korvid::ColorStyle, IconColorStyle,
                     model_->Icon() ? model_->Icon()->ColorStyle() : Korvid::ColorStyle::Neutral)
    /// Empty outside a search result, where nothing is emphasised.
    DERIVED_PROPERTY(QString, SearchedTerm, TermOfSlot())
    /// The details, then the tag.
    MAPPED_LIST(CaptionValueViewModel, Details, model_->Details(), Make<CaptionValueViewModel>(item))

public:
    SearchResultElementViewModel(std::shared_ptr<ICustomElementModel> slot,
                                 std::shared_ptr<SearchResultElementModel> model);

protected:
    /// A card also on the plain search page.
    std::optional<ElementContainerWish> ContainerWish() override { return ElementContainerWish(); }

private:
    QString TermOfSlot() const;

    const std::shared_ptr<SearchResultElementModel> model_;
};

} // namespace Korvid
