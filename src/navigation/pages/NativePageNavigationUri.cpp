#include "navigation/pages/NativePageNavigationUri.h"

#include "navigation/views/INavigationView.h"

#include <atomic>

namespace Korvid::NativePageNavigationUri {

NavigationUriBuilder& SetView(NavigationUriBuilder& builder, std::shared_ptr<INavigationView> view) {
    return builder.SetObjectData(std::move(view), NavigationUriSerializationBehavior::DontRestorePage);
}

std::shared_ptr<INavigationView> GetView(const NavigationUri& uri) {
    const auto* view = std::any_cast<std::shared_ptr<INavigationView>>(&uri.SpecialObjectData());
    if (!view || !*view)
        throw InvalidCastException(u"The target '%1' carries no view."_s.arg(uri.ToString()));
    return *view;
}

NavigationUri Create(std::shared_ptr<INavigationView> view) {
    // Each view is a page of its own: with one path for all, a view over another would only be handed to it.
    static std::atomic<quint64> views;
    NavigationUriBuilder builder(NavigationPageType::Native);
    builder.SetActionSpecificPath({QString::number(++views)});
    return SetView(builder, std::move(view)).Create();
}

} // namespace Korvid::NativePageNavigationUri
