#pragma once

#include "foundation/colors/ColorStyle.h"
#include "framework/commands/ICommand.h"
#include "framework/observables/Properties.h"
#include "ui/elements/base/ElementModelBase.h"
#include "ui/elements/base/ICustomElementModel.h"
#include "ui/theme/hosting/ElementContainerChoice.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// What every element's view-model has: its ids, its selection and what a tap on its card does. Made by the element
/// factory, once per (slot, model). Belongs to the UI thread.
class ElementViewModelBase : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The keyword and the script's id, as "textEdit:street": unique on a page, and the view's automation id.
    DERIVED_PROPERTY(QString, Id, ComposeId())
    /// The script's id alone.
    DERIVED_PROPERTY(QString, BaseId, slot_->Id())
    DERIVED_PROPERTY(bool, IsSelected, slot_->IsSelected())
    /// The card's place in the grid: `ResponsiveGridLayout.layoutData: viewModel.LayoutData`.
    DERIVED_PROPERTY(Korvid::ResponsiveGridLayoutData, LayoutData, slot_->LayoutData())
    /// Whether a tap on the card leads somewhere or runs something.
    DERIVED_PROPERTY(bool, IsTappable,
                     IsTappableAsCard() && (model_->ActionUri().has_value() || model_->ActionAsync() != nullptr))
    /// The colour of the card's border when the element chooses one; General_IntensityOutline stands for none.
    DERIVED_PROPERTY(Korvid::ApplicationStyle, BorderColorStyle, ChosenBorderColorStyle())
    DERIVED_PROPERTY(bool, HasBorderColorStyle, ChosenBorderColorStyle() != ApplicationStyle::General_IntensityOutline)
    /// Whether the element asks for a frame of its own; one that does not gets the list's usual frame.
    DERIVED_PROPERTY(bool, HasContainerWish, ContainerWish().has_value())
    /// What it asks for: a frame or none, and whether that frame adds its padding.
    DERIVED_PROPERTY(bool, WrapInContainer, ContainerWish().value_or(ElementContainerWish()).WrapInContainer)
    DERIVED_PROPERTY(bool, NoPadding, ContainerWish().value_or(ElementContainerWish()).NoPadding)

public:
    ElementViewModelBase(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<ElementModelBase> model);

    const std::shared_ptr<ICustomElementModel>& Slot() const { return slot_; }
    const std::shared_ptr<ElementModelBase>& ElementModel() const { return model_; }
    std::optional<NavigationUri> ActionUri() const { return model_->ActionUri(); }
    std::shared_ptr<ICommand> TapCommand() const { return model_->ActionAsync(); }

    /// What a tap on the card does: it follows ActionUri, or else runs TapCommand if that can run, unless the card
    /// takes no taps. Tells whether it did either, for the press animation. `owner`, an IElementOwnerPage or null, is
    /// the page whose list shows the card. The link leads from that page: the pages above it on the stack, which a side
    /// bar shows beside it, give way to the link's target.
    VIEW_INVOKABLE(bool, tap, (QObject * sender, QObject* owner), TapImpl(sender, owner))
    bool TapImpl(QObject* sender, QObject* owner = nullptr);

protected:
    virtual ApplicationStyle ChosenBorderColorStyle() { return ApplicationStyle::General_IntensityOutline; }
    /// None for an element that takes the frame the list gives its elements: a card on a wrapped page, none on a
    /// plain one.
    virtual std::optional<ElementContainerWish> ContainerWish() { return std::nullopt; }
    /// False for an element whose own controls take every tap that should do something.
    virtual bool IsTappableAsCard() { return true; }
    /// An element that code makes, and that has a fixed name of its own, gives that name instead.
    virtual QString ComposeId() { return slot_->ElementType() + u':' + slot_->Id(); }

    const std::shared_ptr<ICustomElementModel> slot_;
    const std::shared_ptr<ElementModelBase> model_;
};

} // namespace Korvid
