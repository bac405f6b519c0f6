#pragma once

#include "framework/observables/ViewProperty.h"
#include "ui/menus/item_views/PopupMenuItemViewModelBase.h"
#include "ui/menus/items/NavigationMenuItemModel.h"
#include "ui/theme/images/ImageExViewModel.h"

namespace Korvid {

/// A row of a place to go to: its number in a badge, its caption over a line of details, and a coloured icon at the
/// end. Belongs to the UI thread.
class NavigationMenuItemViewModel : public PopupMenuItemViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    VIEW_PROPERTY(QString, Index, Index, CONSTANT)
    STORED_OBJECT(LabelViewModel, Details)
    DERIVED_OBJECT(ImageExViewModel, IconRight,
                   IsBrandColorStyle_ForIconRight(navigation_->IconColorStyle(), navigation_->IconName()))

public:
    NavigationMenuItemViewModel(std::shared_ptr<NavigationMenuItemModel> model, bool hasDivider,
                                std::shared_ptr<ICommand> command);

    /// The entry, as the place to go to that it is.
    const std::shared_ptr<NavigationMenuItemModel>& Model() const { return navigation_; }
    QString Index() const { return index_; }

    static std::shared_ptr<ImageExViewModel> IsBrandColorStyle_ForIconRight(ColorStyle style, const QString& iconName);

private:
    std::shared_ptr<NavigationMenuItemModel> navigation_;
    QString index_;
};

} // namespace Korvid
