#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "screens/about/credits/IThirdPartyLibrariesProvider.h"

namespace Quillmark {
class ComponentRepository;
}

namespace Korvid {

/// Hands out the credit groups that start-up made, unchanged. UI thread.
class ThirdPartyLibrariesProvider final : public IThirdPartyLibrariesProvider {
public:
    struct Config {
        QList<ApplicationInfoItemGroup> InfoItemGroups;
    };

    explicit ThirdPartyLibrariesProvider(Config config) : config_(std::move(config)) {}

    const Config& GetConfig() const { return config_; }
    /// The configured list itself, shared and never copied.
    QList<ApplicationInfoItemGroup> Groups() const override { return config_.InfoItemGroups; }

private:
    const Config config_;
};

/// Pushes a credits page of its own for every call; the page is not restored after a restart. UI thread.
class ThirdPartyLibrariesDialogProvider final : public IThirdPartyLibrariesDialogProvider {
public:
    explicit ThirdPartyLibrariesDialogProvider(ComponentRepository& repository) : repository_(repository) {}

    Task<> ShowThirdPartyLibrariesDialogAsync() override;

private:
    ComponentRepository& repository_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
