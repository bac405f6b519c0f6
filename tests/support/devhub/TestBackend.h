#pragma once

#include "devhub/Backend.h"

namespace Korvid {

/// The sample's business model with an "index.js" that does nothing. Change it and publish it to test an update.
DevHub::PackageFiles BarePackage();

/// The bare package and `size` records around noon of 14 April 2025 (UTC). Tokens follow the real clock.
DevHub::BackendOptions TestBackendOptions(DevHub::SeedSize size = DevHub::SeedSize::Small());

/// The local backend on a free port, with what a request of its first user needs.
///
///     TestBackend backend;
///     backend.Faults().Next({DevHub::Paths::HubData, "Order"}, DevHub::Fault::HubError(400, 1006));
///     backend.Hub().Update("Order", "Order-1", {{"Subject", "Changed at the office"}});
///     ...
///     EXPECT_EQ(backend.Hub().Blocks().size(), 1);
class TestBackend : public DevHub::Backend {
public:
    explicit TestBackend(DevHub::BackendOptions options = TestBackendOptions()) : Backend(std::move(options)) {}
    explicit TestBackend(DevHub::SeedSize size) : Backend(TestBackendOptions(size)) {}

    DevHub::User FirstUser() { return Auth().Settings().Users.value(0); }
    QString AccessToken() { return Auth().IssueAccessToken(); }
    QString UserInfoHash() { return FirstUser().InfoHash(); }
    QString EnvironmentId() { return FirstUser().Environments.value(0).Id; }
    QString Scope() { return FirstUser().Environments.value(0).Scopes.value(0, QStringLiteral("default")); }
    QString DataModelVersion() { return Hub().PackageVersion(); }
};

} // namespace Korvid
