/*
 * Builds a working NavigationManager for tests without showing anything, together with a view
 * state service whose file manager works on a temporary folder. The constructor initialises that
 * service first and then registers a shell and a content provider with the manager. Open navigates
 * through the manager page by page, the provider answers with a fake view for the requested
 * target, and Targets reads the stack back as strings. The members depend on each other in the
 * order of their declaration.
 */
#pragma once

#include "foundation/launch/CommandLineArguments.h"
#include "framework/observables/ObservableObject.h"
#include "navigation/SignOutSource.h"
#include "navigation/manager/NavigationManager.h"
#include "navigation/pages/NavigationUriCustomizingPage.h"
#include "navigation/preserved/PreserveViewStateService.h"
#include "navigation/views/INavigationMainComponent.h"
#include "platform/files/FileManager.h"
#include "support/core/Await.h"
#include "support/navigation/FakeNavigationView.h"
#include "support/time/ManualClock.h"

#include <QTemporaryDir>

namespace Korvid {

/// The real navigation, whose shell shows nothing and whose pages are views named after their targets, so that a
/// page under test can stand on its stack by its own target.
class PagesOnStack {
public:
    PagesOnStack() {
        CommandLineArguments arguments;
        preserved->NotifyApplicationInitialized(arguments, QDir());
        navigation->RegisterNavigationExtension(shell);
        navigation->RegisterMainViewContentProvider(provider);
    }
    // The body runs before any member is destroyed, so the flush ends while folder_ still exists;
    // QTemporaryDir deletes its directory when it goes.
    ~PagesOnStack() { Await(preserved->FlushAsync()); }

    /// A script page of that name.
    static NavigationUri Named(const QString& name) {
        NavigationUriBuilder builder(NavigationPageType::Page);
        NavigationUriCustomizingPage::SetPageName(builder, name);
        return builder.Create();
    }

    /// Lays out the stack, the root first.
    void Open(const QList<NavigationUri>& pages) {
        // The list needs at least one page, because first() has no answer for an empty one. With a
        // single page mid(1) is empty and the loop does not run. Each step is awaited before the
        // next, so the stack grows in the order of the list.
        Await(navigation->NavigateToRootAsync(pages.first(), std::nullopt, false));
        for (const NavigationUri& page : pages.mid(1))
            Await(navigation->NavigateToAsync(page));
    }

    /// The targets of the stack, the top first.
    QStringList Targets() const {
        QStringList targets;
        for (const auto& entry : navigation->GetNavigationStackEntries())
            targets.append(entry->NavigationUri().ToString());
        return targets;
    }

private:
    // Each call completes at once, so the shell does not hold up a navigation.
    struct Shell final : INavigationMainComponent {
        Task<> ShowViewAsync(std::shared_ptr<INavigationView>, int, PagesPlaced) override { co_return; }
        Task<> ShowRootViewAsync(std::shared_ptr<INavigationView>, PagesPlaced) override { co_return; }
        Task<> ShowOverlayAsync(std::shared_ptr<IOverlay>) override { co_return; }
        void HideOverlay(const std::shared_ptr<IOverlay>&) override {}
        Task<> HandleBackAsync(std::shared_ptr<NavigationStackEntry>, std::shared_ptr<NavigationStackEntry>,
                               std::function<bool(const NavigationStackEntry&)>, bool, PagesPlaced) override {
            co_return;
        }
        std::optional<QString> CurrentSelectedMainMenuEntryId() const override { return std::nullopt; }
    };

    struct Content final : ObservableObject {};

    struct Provider final : IMainViewContentProvider {
        QList<NavigationPageType> GetSupportedTypes() const override {
            return {NavigationPageType::Page, NavigationPageType::SearchPage, NavigationPageType::ErrorPage};
        }
        Task<std::shared_ptr<INavigationView>> GetViewAsync(NavigationUri uri) override {
            co_return std::make_shared<FakeNavigationView>(uri.ToString(), Make<Content>());
        }
    };

    // Stands before preserved, whose initialiser reads its path; members are built in this order
    // and destroyed in reverse.
    QTemporaryDir folder_;

public:
    std::shared_ptr<PreserveViewStateService> preserved = std::make_shared<PreserveViewStateService>(
        std::make_shared<SignOutSource>(), std::make_shared<FileManager>(folder_.path()),
        std::make_shared<ManualClock>());
    std::shared_ptr<Shell> shell = std::make_shared<Shell>();
    std::shared_ptr<Provider> provider = std::make_shared<Provider>();
    std::shared_ptr<NavigationManager> navigation = std::make_shared<NavigationManager>(preserved);
};

} // namespace Korvid
