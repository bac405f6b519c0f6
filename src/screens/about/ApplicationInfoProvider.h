#pragma once

#include "foundation/records/IApplicationInfoDetailsProvider.h"
#include "screens/PopupPageEntry.h"

#include <functional>
#include <optional>

namespace Quillmark {
class ComponentRepository;
}

namespace Korvid {

/// The main menu's entry "about" and the maker of the information page: each opening builds the page anew, which
/// shows what the details providers said at that moment. The navigation learns of it at start-up. UI thread.
class ApplicationInfoProvider final : public IApplicationInfoDetailsProvider, public PopupPageEntry {
public:
    static constexpr auto Id_ = "about";
    /// The last of all entries.
    static constexpr int Position = -1;

    struct Options {
        QString ApplicationName;
        QString Logo;
        QString CopyrightInfo;
        QString VersionInfo;
        /// An HTML document for the HTML viewer.
        QString PrivacyPolicy;
        QList<ApplicationInfoItemGroup> InfoItemGroups;
    };
    /// Called once, when the options are first needed.
    using GetOptions = std::function<Options()>;

    ApplicationInfoProvider(ComponentRepository& repository, GetOptions getOptions)
        : PopupPageEntry(QString::fromLatin1(Id_), Position, NavigationPageType::ApplicationInfoPage),
          repository_(repository),
          getOptions_(std::move(getOptions)) {}

    QList<VersionInfo> VersionInformation() const override { return {}; }
    QList<ApplicationInfoItemGroup> Groups() const override { return GetOptionsOnce().InfoItemGroups; }

    QString Caption() const override;
    QString Icon() const override;
    /// The target is not read.
    Task<std::shared_ptr<INavigationView>> GetViewAsync(NavigationUri uri) override;

private:
    const Options& GetOptionsOnce() const;

    ComponentRepository& repository_;
    const GetOptions getOptions_;
    mutable std::optional<Options> options_;
};

} // namespace Korvid
