#pragma once

#include "framework/tasks/Task.h"
#include "navigation/uris/NavigationPageType.h"

#include <QList>

namespace Korvid {

class INavigationView;
class NavigationUri;

/// Creates the views of some kinds of targets, such as the script pages. Called on the UI thread.
class IMainViewContentProvider {
public:
    virtual ~IMainViewContentProvider() = default;

    virtual QList<NavigationPageType> GetSupportedTypes() const = 0;
    virtual Task<std::shared_ptr<INavigationView>> GetViewAsync(NavigationUri uri) = 0;
};

} // namespace Korvid
