#pragma once

#include "ui/elements/base/ElementViewModelBase.h"
#include "ui/elements/placeholder/PlaceholderElementModel.h"

namespace Korvid {

/// A placeholder, drawn without a card and without padding. Belongs to the UI thread.
class PlaceholderElementViewModel : public ElementViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Description, model_->Description())
    DERIVED_PROPERTY(bool, IsDescriptionVisible, !model_->Description().isEmpty())
    DERIVED_PROPERTY(QString, Icon, model_->Icon())
    /// The picture's place is kept also without an icon, except in the small style.
    DERIVED_PROPERTY(bool, IsIconVisible, model_->Style() != PlaceholderStyle::Small)
    /// Drawings take the neutral tint; photographs keep their colours.
    DERIVED_PROPERTY(bool, IsIconTinted, model_->Icon().endsWith(u".svg"_s))
    DERIVED_PROPERTY(Korvid::PlaceholderStyle, Style, model_->Style())
    /// The picture's width and height.
    DERIVED_PROPERTY(int, IconSide, SideOf(model_->Style()))

public:
    PlaceholderElementViewModel(std::shared_ptr<ICustomElementModel> slot,
                                std::shared_ptr<PlaceholderElementModel> model);

    static int SideOf(PlaceholderStyle style);

protected:
    std::optional<ElementContainerWish> ContainerWish() override {
        return ElementContainerWish{.WrapInContainer = false, .NoPadding = true};
    }

private:
    const std::shared_ptr<PlaceholderElementModel> model_;
};

} // namespace Korvid
