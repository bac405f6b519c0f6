#pragma once

#include "framework/errors/Exception.h"
#include "navigation/IViewServices.h"

#include <QStringList>

namespace Korvid {

/// Records what would have been shown.
class FakeViewServices : public IViewServices {
public:
    Task<> ShowErrorOnErrorPageAsync(std::exception_ptr error, QString message) override {
        ErrorPages.append(message + u'|' + MessageOf(error));
        co_return;
    }

    Task<> DisplayPopupMenuFromJsObject(std::shared_ptr<IJsObject> menu, QQuickItem* anchor,
                                        QList<MenuPositioning> preferredPositionings) override {
        Menus.push_back({std::move(menu), anchor, std::move(preferredPositionings)});
        co_return;
    }

    struct Menu {
        std::shared_ptr<IJsObject> Items;
        QQuickItem* Anchor;
        QList<MenuPositioning> Positionings;
    };

    std::vector<Menu> Menus;
    /// Each as "message|error".
    QStringList ErrorPages;
};

} // namespace Korvid
