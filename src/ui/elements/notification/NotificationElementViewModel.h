#pragma once

#include "ui/controls/title_with_icon/TitleWithIconViewModel.h"
#include "ui/elements/base/ElementViewModelBase.h"
#include "ui/elements/notification/NotificationModelBase.h"

namespace Korvid {

/// A notification card in the shades of its colour style: a light ground with a coloured title, or in full colour a
/// coloured ground with light texts. A description with one action makes the whole card a button with a chevron.
/// Belongs to the UI thread.
class NotificationElementViewModel : public ElementViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_OBJECT(TitleWithIconViewModel, Title, Make<TitleWithIconViewModel>(model_->Title()))
    DERIVED_OBJECT(FormattedText, Description, model_->Description())
    DERIVED_PROPERTY(bool, HasDescription, !model_->Description()->Text().isEmpty())
    DERIVED_PROPERTY(bool, IsChevronVisible, model_->Description()->ActionCount() == 1)
    DERIVED_PROPERTY(Korvid::ApplicationStyle, DescriptionColorStyle,
                     model_->FullColor() ? Foreground() : ApplicationStyle::Neutral_Intensity900)
    DERIVED_PROPERTY(Korvid::ApplicationStyle, ChevronColorStyle,
                     model_->FullColor() ? Foreground() : ApplicationStyle::Neutral_Intensity600)
    DERIVED_PROPERTY(Korvid::ApplicationStyle, BackgroundColorStyle, Background())

public:
    NotificationElementViewModel(std::shared_ptr<ICustomElementModel> slot,
                                 std::shared_ptr<NotificationModelBase> model);

protected:
    ApplicationStyle ChosenBorderColorStyle() override;
    std::optional<ElementContainerWish> ContainerWish() override {
        return ElementContainerWish{.WrapInContainer = true, .NoPadding = true};
    }

private:
    ApplicationStyle Foreground() const;
    ApplicationStyle Background() const;

    const std::shared_ptr<NotificationModelBase> model_;
};

} // namespace Korvid
