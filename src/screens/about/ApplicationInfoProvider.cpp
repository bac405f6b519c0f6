/*
 * Builds the information page at each opening: a container resolves the view model, which then
 * gets its texts from the options. The options are fetched once and shared with Groups, so
 * whichever needs them first makes the call.
 */
#include "screens/about/ApplicationInfoProvider.h"

#include "foundation/texts/Texts.h"
#include "framework/components/ComponentContainer.h"
#include "navigation/uris/NavigationUri.h"
#include "navigation/views/ViewModelNavigationView.h"
#include "screens/about/ApplicationInfoViewModel.h"
#include "ui/theme/icons/Icon.h"

namespace Korvid {

QString ApplicationInfoProvider::Caption() const {
    return Texts::General(u"ApplicationInfoView_Caption"_s);
}

QString ApplicationInfoProvider::Icon() const {
    return Icon::Information;
}

Task<std::shared_ptr<INavigationView>> ApplicationInfoProvider::GetViewAsync(NavigationUri) {
    thread_.Check();
    // The page holds what it uses; the container only builds it.
    ComponentContainer container(repository_);
    const auto page = container.ResolveInstance<ApplicationInfoViewModel>();
    const Options& options = GetOptionsOnce();
    page->SetApplicationName(options.ApplicationName);
    page->SetLogo(options.Logo);
    page->SetCopyrightInfo(options.CopyrightInfo);
    page->SetVersionInfo(options.VersionInfo);
    page->SetPrivacyPolicy(options.PrivacyPolicy);
    co_return std::make_shared<ViewModelNavigationView>(u"AppInfo"_s, page, true);
}

// Const, as it only fills the mutable cache. The reference stays valid because options_ is not
// assigned again. If getOptions_ throws, the cache stays empty and the next call tries again.
const ApplicationInfoProvider::Options& ApplicationInfoProvider::GetOptionsOnce() const {
    thread_.Check();
    if (!options_)
        options_ = getOptions_();
    return *options_;
}

} // namespace Korvid
