#pragma once

#include "framework/collections/ListProperties.h"
#include "ui/controls/title_with_icon/TitleWithIconViewModel.h"
#include "ui/elements/footer/ElementWithFooterViewModel.h"
#include "ui/elements/tiles/TileElementModel.h"
#include "ui/elements/tiles/TileViewModel.h"

namespace Korvid {

/// A title over the tiles of a record's attachments, and the footer. Belongs to the UI thread.
class TileElementViewModel : public ElementWithFooterViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_OBJECT(TitleWithIconViewModel, Title, Make<TitleWithIconViewModel>(model_->Title()))
    /// Also the title's second line.
    DERIVED_PROPERTY(QString, SubTitle, model_->SubTitle())
    /// One row of tiles; the rest are hidden until the card is wider.
    DERIVED_PROPERTY(bool, Compact, model_->Compact())
    MAPPED_LIST(TileViewModel, Tiles, model_->Tiles(), Make<TileViewModel>(item))

public:
    TileElementViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<TileElementModel> model);

protected:
    /// A compact element is a card like others; a full one lies on the page without frame or padding.
    std::optional<ElementContainerWish> ContainerWish() override {
        return ElementContainerWish{.WrapInContainer = model_->Compact(), .NoPadding = !model_->Compact()};
    }
    /// Only the tiles take taps.
    bool IsTappableAsCard() override { return false; }

private:
    const std::shared_ptr<TileElementModel> model_;
};

} // namespace Korvid
