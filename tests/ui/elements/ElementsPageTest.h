#pragma once

#include "support/ui/WindowForm.h"
#include "ui/pages/kinds/PageKindsTest.h"
#include "ui/pages/segments/footers/ElementFooterFactory.h"

namespace Korvid {

/// Elements on a real script page in the real window, in each form factor, with `views` in place of the page's
/// views, so that the script's menus open in the real popup menus.
class ElementsPageTest : public PageKindsTest, public testing::WithParamInterface<WindowForm> {
protected:
    explicit ElementsPageTest(std::shared_ptr<MenuPageViews> pageViews)
        : PageKindsTest(GetParam().Window), views(std::move(pageViews)) {
        views->PopupMenus = Make<PopupMenuProvider>();
        Service::ViewServices.Reset();
        Service::ViewServices.Set(views);
        data.Js.Load(u"var taps = [];"_s);
    }

    void Show(const QString& page) {
        host = OpenPage(page);
        shown = ShowInWindow(host);
        Settle(host);
    }

    /// Until the cards stand one below the other, each at its full height: a card grows once its rows are laid out,
    /// and those below it glide down.
    void WaitForCards(const QStringList& ids) {
        WaitUntil([&] {
            for (qsizetype index = 1; index < ids.size(); ++index) {
                if (!window.IsShown(u"container_"_s + ids[index]) ||
                    window.BoundsOf(u"container_"_s + ids[index]).top() !=
                        window.BoundsOf(u"container_"_s + ids[index - 1]).bottom() + 16)
                    return false;
            }
            return true;
        });
    }

    void SaveForm(const QString& name) {
        window.SaveInBothThemes("elements/" + name + "-" + GetParam().Name, [this] { window.Settle(); });
    }

    const std::shared_ptr<MenuPageViews> views;
    ScopedService elementFooters{Service::UiElementFooterFactory, std::make_shared<ElementFooterFactory>()};
    std::shared_ptr<CustomPageModel> host;
    std::shared_ptr<CustomPage> shown;
};

} // namespace Korvid
