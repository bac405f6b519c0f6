#pragma once

#include "packages/CustomizationPackageManager.h"
#include "support/devhub/TestBackend.h"
#include "support/sync/SyncingDevice.h"

namespace Korvid {

/// What the package manager showed, by kind: "download", "prompt" or "error".
struct ShownPackageView {
    QString Kind;
    PackageError Error;
    PackageErrorActions Actions;
    std::optional<qint64> Size;
    std::function<Task<>()> OnContinue;
};

/// The views as the package manager sees them; each call records what it was asked to show. UI thread.
class FakePackageViews final : public IPackageViews {
public:
    std::shared_ptr<ObservableObject> DownloadView(const AuthenticationUser& user) override;
    std::shared_ptr<ObservableObject> PreDownloadPrompt(std::optional<qint64> size,
                                                        std::function<Task<>()> onContinue) override;
    std::shared_ptr<ObservableObject> ErrorView(PackageError error, PackageErrorActions actions) override;

    /// The error view shown last; fails the test when there is none.
    const ShownPackageView& LastError() const;
    QStringList Kinds() const;

    std::vector<ShownPackageView> Shown;
};

/// A `SyncingDevice` with the package manager on top, signed in to the backend as its first user.
///
///     PackageDevice device(folder.path(), backend);
///     device.Login();
///     EXPECT_EQ(device.Outcomes, QList<bool>{true});
class PackageDevice : public SyncingDevice {
public:
    PackageDevice(const QString& folder, TestBackend& backend, QStringList arguments = {});

    /// Runs the after-login task to its end.
    void Login();
    /// Raises the sign-in's Unauthenticated, as a confirmed logout does, and waits for it.
    void LogOut();
    /// Saves a change that nobody sends.
    void SaveSubject(const QString& order, const QString& subject);
    /// As the running scripts see it: null without package or order.
    QString SubjectOf(const QString& order);
    /// Whether `global` is set in the engine.
    bool HasGlobal(const QString& global);
    QString ModelVersion();

    const std::shared_ptr<FakePackageViews> Views = std::make_shared<FakePackageViews>();
    std::shared_ptr<CustomizationPackageManager> Packages;
    AuthenticationUser User;
    /// What the sign-in was told, in order.
    QList<bool> Outcomes;
};

/// The bare package with `index.js` and a business model of another version, which needs a migration.
DevHub::PackageFiles PackageWithModel(const QString& modelVersion, const QString& indexJs = {});

} // namespace Korvid
