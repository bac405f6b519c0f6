#pragma once

#include "foundation/colors/ColorStyle.h"
#include "ui/menus/items/PopupMenuItemModelBase.h"

#include <functional>

namespace Korvid {

/// A place to go to, with its number and a line of details, as the navigation footer lists them. It is never
/// disabled, and a tap on the selected one does nothing.
class NavigationMenuItemModel : public PopupMenuItemModelBase {
public:
    NavigationMenuItemModel(QString id, QString caption, QString details, int index, QString iconName,
                            std::optional<ColorStyle> iconColorStyle, std::function<Task<>()> action,
                            bool isSelected = false);

    int Index() const { return index_; }
    const QString& Details() const { return details_; }
    ColorStyle IconColorStyle() const { return iconColorStyle_; }

protected:
    Task<> RunAsync(MenuAnchor anchor, std::shared_ptr<IMenuItemHost> host) override;

private:
    int index_;
    QString details_;
    ColorStyle iconColorStyle_;
    std::function<Task<>()> action_;
};

} // namespace Korvid
