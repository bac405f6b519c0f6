#pragma once

#include "navigation/menu/IMainMenuProvider.h"

namespace Korvid {

/// An entry of the package's menu whose page does not matter here.
class PackageMenuItem final : public IMainMenuItem {
public:
    explicit PackageMenuItem(int position) : position_(position) {}

    QString Id() const override { return u"item%1"_s.arg(position_); }
    QString Caption() const override { return u"Entry %1"_s.arg(position_ + 1); }
    QString Icon() const override { return u"Korvid.svg.icons.Bookmark.svg"_s; }
    int MenuPosition() const override { return position_; }
    bool IsPopup() const override { return false; }
    bool IsSidebarCapable() const override { return false; }
    Task<> ShowDialogAsync() override { co_return; }

private:
    int position_;
};

/// A package's menu of six entries, which fills the bar of a large screen.
class PackageMenu final : public IMainMenuProvider {
public:
    QList<std::shared_ptr<IMainMenuItem>> MenuItems() const override { return items_; }

private:
    QList<std::shared_ptr<IMainMenuItem>> items_ = [] {
        QList<std::shared_ptr<IMainMenuItem>> items;
        for (int position = 0; position < 6; ++position)
            items.append(std::make_shared<PackageMenuItem>(position));
        return items;
    }();
};

} // namespace Korvid
