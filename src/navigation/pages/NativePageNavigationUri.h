#pragma once

#include "navigation/uris/NavigationUriBuilder.h"

namespace Korvid {

class INavigationView;

/// The targets of views that exist already and are handed over in memory. Any thread.
namespace NativePageNavigationUri {

NavigationUriBuilder& SetView(NavigationUriBuilder& builder, std::shared_ptr<INavigationView> view);
/// Throws InvalidCastException when no view is attached.
std::shared_ptr<INavigationView> GetView(const NavigationUri& uri);

/// A target that shows `view`, a page apart from every other.
NavigationUri Create(std::shared_ptr<INavigationView> view);

} // namespace NativePageNavigationUri

} // namespace Korvid
