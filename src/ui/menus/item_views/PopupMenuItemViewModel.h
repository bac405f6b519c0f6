#pragma once

#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/services/Service.h"
#include "framework/observables/ViewProperty.h"
#include "ui/controls/image_button/ImageButtonExViewModel.h"
#include "ui/menus/item_views/PopupMenuItemViewModelBase.h"
#include "ui/menus/items/PopupMenuItemModel.h"
#include "ui/theme/images/ImageExViewModel.h"

#include <QSizeF>

namespace Korvid {

/// A row of an entry with a colour: its icon on the left, a chevron on the right while it has a sub-menu, and the
/// colours of its style. Primary is the brand's look of menus. Belongs to the UI thread.
class PopupMenuItemViewModel : public PopupMenuItemViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    VIEW_PROPERTY(QString, IconLeft, IconLeft, CONSTANT)
    VIEW_PROPERTY(double, DividerOpacity, DividerOpacity, CONSTANT)
    VIEW_PROPERTY(Korvid::ApplicationStyle, MenuItemDividerColor, MenuItemDividerColor, CONSTANT)
    /// 0 by 0 in a menu of which no entry has an icon, so that the captions line up.
    DERIVED_PROPERTY(QSizeF, MenuButtonSize, hasIcon_ ? Service::DeviceConfiguration->Icon24() : QSizeF(0, 0))
    /// Only `StyleFill` and `StyleMouseover` are set.
    DERIVED_OBJECT(ImageButtonExViewModel, Button, ButtonFor(Caption()->TextApplicationStyle()))
    DERIVED_OBJECT(ImageExViewModel, IconRight, ChevronFor(SubMenuItems()))

public:
    PopupMenuItemViewModel(std::shared_ptr<PopupMenuItemModel> model, bool hasDivider, bool hasIcon,
                           std::shared_ptr<ICommand> command, MenuAnchor anchor);

    /// The colours of caption, icon and highlight: the brand's for Primary, else `textColorStyle` and a highlight
    /// that a disabled entry lacks.
    static std::shared_ptr<ImageButtonExViewModel> IsBrandColorStyle_ForButton(const PopupMenuItemViewModel& viewModel,
                                                                               ApplicationStyle textColorStyle,
                                                                               ColorStyle colorStyle);
    /// The chevron of an entry with an `items` array, even an empty one, in its colour's shade.
    static std::shared_ptr<ImageExViewModel>
    IsBrandColorStyle_ForIconRight(const std::optional<ValueList>& subMenuItems, ColorStyle colorStyle);

    /// The entry, as the entry of a colour that it is.
    std::shared_ptr<PopupMenuItemModel> Model() const {
        return std::static_pointer_cast<PopupMenuItemModel>(PopupMenuItemViewModelBase::Model());
    }

    /// A stock key becomes its picture.
    QString IconLeft() const;
    virtual double DividerOpacity() const { return 1; }
    virtual ApplicationStyle MenuItemDividerColor() const { return ApplicationStyle::Neutral_Intensity300; }
    /// Where the menu that shows this row was opened.
    const MenuAnchor& Anchor() const { return anchor_; }

protected:
    struct MoreMenuLook {};
    PopupMenuItemViewModel(std::shared_ptr<PopupMenuItemModel> model, bool hasDivider,
                           std::shared_ptr<ICommand> command, MoreMenuLook);

private:
    const PopupMenuItemModel& Standard() const {
        return static_cast<const PopupMenuItemModel&>(*PopupMenuItemViewModelBase::Model());
    }
    std::shared_ptr<ImageButtonExViewModel> ButtonFor(ApplicationStyle textStyle) const;
    std::shared_ptr<ImageExViewModel> ChevronFor(const std::optional<ValueList>& subMenuItems) const;

    bool isMoreMenu_ = false;
    bool hasIcon_ = true;
    MenuAnchor anchor_;
};

} // namespace Korvid
