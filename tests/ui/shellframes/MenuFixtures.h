#pragma once

#include "auth/facades/ISyncAuthentication.h"
#include "foundation/launch/CommandLineArguments.h"
#include "foundation/services/Service.h"
#include "framework/observables/ObservableObject.h"
#include "navigation/menu/IMainMenuProvider.h"
#include "navigation/preserved/PreserveViewStateService.h"
#include "navigation/uris/NavigationUriBuilder.h"
#include "navigation/views/NavigationStackEntry.h"
#include "platform/files/FileManager.h"
#include "support/core/Await.h"
#include "support/navigation/FakeNavigation.h"
#include "support/navigation/FakeNavigationView.h"
#include "support/time/ManualClock.h"

#include <QTemporaryDir>

namespace Korvid {

/// A navigation whose stack of pages the test sees and changes: a root navigation replaces it with one page.
class StackNavigation final : public FakeNavigation {
public:
    Task<> NavigateToRootAsync(NavigationUri uri, std::optional<QString> moduleId, bool isSidebarCapable) override {
        co_await FakeNavigation::NavigateToRootAsync(uri, std::move(moduleId), isSidebarCapable);
        Stack.clear();
        Show(std::move(uri));
    }
    std::shared_ptr<NavigationStackEntry> GetCurrentNavigationStackEntry() const override { return Top; }
    QList<std::shared_ptr<NavigationStackEntry>> GetNavigationStackEntries() const override { return Stack; }

    void Show(NavigationPageType kind, std::shared_ptr<ObservableObject> content = nullptr) {
        Show(NavigationUriBuilder(kind).Create(), std::move(content));
    }
    void Show(NavigationUri uri, std::shared_ptr<ObservableObject> content = nullptr) {
        Top = std::make_shared<NavigationStackEntry>(
            [content] { return std::make_shared<FakeNavigationView>(QString(), content); }, std::move(uri));
        Stack += Top;
    }
    /// Closes the page on top, as its own close button does, and shows the one under it.
    void CloseTop() {
        Stack.removeLast();
        Top = Stack.isEmpty() ? nullptr : Stack.last();
    }

    std::shared_ptr<NavigationStackEntry> Top;
    QList<std::shared_ptr<NavigationStackEntry>> Stack;
};

/// An item that counts how often it was run. Run, it shows its page as the root, as the built-in and the script
/// entries do, unless it is a popup or runs an action that shows no page.
class FakeMenuItem final : public IMainMenuItem {
public:
    FakeMenuItem(QString id, int position, bool isPopup = false, bool isSidebarCapable = false)
        : id_(std::move(id)), position_(position), isPopup_(isPopup), isSidebarCapable_(isSidebarCapable) {}

    QString Id() const override { return id_; }
    QString Caption() const override { return id_.left(1).toUpper() + id_.mid(1); }
    QString Icon() const override { return IconName; }
    int MenuPosition() const override { return position_; }
    bool IsPopup() const override { return isPopup_; }
    bool IsSidebarCapable() const override { return isSidebarCapable_; }
    Task<> ShowDialogAsync() override {
        ++Runs;
        if (!isPopup_ && !RunsAnAction && Service::Navigation.IsSet())
            co_await Service::Navigation->NavigateToRootAsync(
                NavigationUriBuilder(NavigationPageType::Page).SetActionSpecificPath({id_}).Create(), id_,
                isSidebarCapable_);
        if (AfterPage)
            co_await AfterPage();
    }

    int Runs = 0;
    /// What the item does once its page is shown, as a script's callback that goes on to save something.
    std::function<Task<>()> AfterPage;
    /// As a script's entry whose callback saves or sends something and shows no page.
    bool RunsAnAction = false;
    QString IconName = u"Korvid.svg.icons.Bookmark.svg"_s;

private:
    QString id_;
    int position_;
    bool isPopup_;
    bool isSidebarCapable_;
};

/// A provider whose items the test changes, as a script registers its items one by one.
class FakeMenuProvider final : public ObservableObject, public IMainMenuProvider {
    STORED_VALUE(QList<std::shared_ptr<IMainMenuItem>>, Items)

public:
    QList<std::shared_ptr<IMainMenuItem>> MenuItems() const override { return Items(); }

    std::shared_ptr<FakeMenuItem> Add(QString id, int position, bool isPopup = false, bool isSidebarCapable = false) {
        return Add(std::make_shared<FakeMenuItem>(std::move(id), position, isPopup, isSidebarCapable));
    }
    std::shared_ptr<FakeMenuItem> AddAction(QString id, int position) {
        auto item = std::make_shared<FakeMenuItem>(std::move(id), position);
        item->RunsAnAction = true;
        return Add(std::move(item));
    }
    std::shared_ptr<FakeMenuItem> Add(std::shared_ptr<FakeMenuItem> item) {
        auto items = Items();
        items += item;
        SetItems(items);
        return item;
    }
};

/// Nobody is signed in, and nobody signs out.
struct NoSignIn final : ISyncAuthentication {
    Task<std::optional<QString>> GetAccessTokenAsync() override { co_return std::nullopt; }
    Task<std::optional<SignedInEndpoint>> GetSignedInEndpointAsync(SignedInService) override { co_return std::nullopt; }
    Task<std::optional<UserPropertiesForDatabase>> GetUserPropertiesAsync() override { co_return std::nullopt; }
    Task<RefreshStatus> RefreshTokenAsync() override { co_return RefreshStatus::LoggedIn; }
};

/// The preserved states in a data folder of their own, which a test may open again as the next start would.
class PreservedStatesFolder {
public:
    /// Lets the services finish their writes before the folder goes.
    ~PreservedStatesFolder() {
        for (const auto& service : started_)
            Await(service->FlushAsync());
    }

    std::shared_ptr<PreserveViewStateService> Start() {
        auto service = std::make_shared<PreserveViewStateService>(std::make_shared<NoSignIn>(), files_, clock_);
        CommandLineArguments arguments = CommandLineArguments::GetCommandLineArguments({});
        service->NotifyApplicationInitialized(arguments, QDir());
        Await(service->LoadedAsync());
        started_.push_back(service);
        return service;
    }
    QString FilePath() const { return folder_.filePath(QString::fromLatin1(PreserveViewStateService::FileName)); }

private:
    QTemporaryDir folder_;
    std::shared_ptr<FileManager> files_ = std::make_shared<FileManager>(folder_.path());
    std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>();
    std::vector<std::shared_ptr<PreserveViewStateService>> started_;
};

} // namespace Korvid
