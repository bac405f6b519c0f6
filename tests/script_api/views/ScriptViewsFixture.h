#pragma once

#include "foundation/culture/CultureService.h"
#include "navigation/manager/NavigationManager.h"
#include "navigation/online/IOnlinePageProvider.h"
#include "navigation/views/INavigationMainComponent.h"
#include "script_api/views/CustomizingViewAndMenuServices.h"
#include "script_api/views/ISnackbarButtonFactory.h"
#include "script_api/views/IUiFactory.h"
#include "support/desktop/QuietPlatform.h"
#include "support/navigation/FakeNavigationView.h"
#include "support/navigation/FakeViewServices.h"
#include "support/scripting/TestEngine.h"

#include <QTemporaryDir>

namespace Korvid {

class PreserveViewStateService;

/// Hands work for the UI thread to the test's own thread, as the real view services do, and answers dialogs with
/// the caption that the test chooses.
class AnsweringViewServices final : public FakeViewServices {
public:
    Task<std::optional<DialogOption>> ShowSelectionDialogAsync(QString title, QString message,
                                                               QList<DialogOption> options) override;

    /// The caption of the option to choose; none closes the dialog without a choice.
    std::optional<QString> Answer;
    QList<DialogOption> ShownOptions;
    QString ShownMessage;
    QList<bool> SmallSnackbars;

    void ShowSnackbar(QString message, bool smallSize) override {
        SmallSnackbars.append(smallSize);
        FakeViewServices::ShowSnackbar(std::move(message), smallSize);
    }
    using FakeViewServices::ShowSnackbar;

protected:
    Task<> RunWorkOnUiThreadAsync(Work work) override;
    void BeginRunWorkOnUiThread(Work work) override;
};

/// A page's view, named after the page, made after the page's generator was called with the page's props.
class GeneratingUiFactory final : public IUiFactory {
public:
    Task<std::shared_ptr<INavigationView>> GetViewAsync(NavigationUri uri, JsPageDescription page) override;
    Task<std::shared_ptr<INavigationView>> GetErrorPageAsync(QString title, std::optional<QString> description,
                                                             std::optional<QString> code,
                                                             std::exception_ptr error) override;

    /// What each generator returned, in the order of the pages.
    ValueList Generated;
    QStringList ErrorPages;
};

/// Keeps the buttons that the snackbars got.
class RecordingSnackbarButtons final : public ISnackbarButtonFactory {
public:
    std::shared_ptr<TextButtonModel> CreateButton(QString text, ColorStyle style,
                                                  std::function<Task<bool>()> action) override;

    struct Button {
        QString Text;
        ColorStyle Style;
        std::function<Task<bool>()> Action;
    };
    QList<Button> Buttons;
};

/// A desktop, or a phone; records the addresses given to the browser.
class FakeScreenPlatform final : public QuietPlatform {
public:
    bool ScreenSizeIsMoreThan600DpOrDeviceIsDesktop() const override { return IsDesktop; }
    Task<> NavigateToAsync(QUrl address) override {
        Browsed.append(std::move(address));
        co_return;
    }

    bool IsDesktop = true;
    QList<QUrl> Browsed;
};

/// Records the online pages that scripts open, each as "address|title|root" or the address for the browser.
class RecordingOnlinePages final : public IOnlinePageProvider {
public:
    Task<> ShowOnlinePageAsync(QUrl uri, QString title, bool showAsRoot) override {
        Shown.append(uri.toString() + u'|' + title + (showAsRoot ? u"|root"_s : u""_s));
        co_return;
    }
    Task<> ShowOnlinePageInSystemBrowserAsync(QUrl uri) override {
        Browsed.append(uri.toString());
        co_return;
    }

    QStringList Shown;
    QStringList Browsed;
};

/// The views and main-menu modules in a real engine, over the real navigation, whose shell only records.
class ScriptViewsFixture {
public:
    ScriptViewsFixture();
    ~ScriptViewsFixture();

    /// The page names of the stack, the root first.
    QStringList Stack() const;

    QTemporaryDir folder;
    std::shared_ptr<PreserveViewStateService> preserved;
    std::shared_ptr<NavigationManager> navigation;
    std::shared_ptr<INavigationMainComponent> shell;
    std::shared_ptr<AnsweringViewServices> views = std::make_shared<AnsweringViewServices>();
    std::shared_ptr<GeneratingUiFactory> pages = std::make_shared<GeneratingUiFactory>();
    std::shared_ptr<RecordingSnackbarButtons> buttons = std::make_shared<RecordingSnackbarButtons>();
    std::shared_ptr<CultureService> cultures = std::make_shared<CultureService>();
    std::shared_ptr<FakeScreenPlatform> platform = std::make_shared<FakeScreenPlatform>();
    std::shared_ptr<RecordingOnlinePages> onlinePages = std::make_shared<RecordingOnlinePages>();
    std::shared_ptr<CustomizingViewAndMenuServices> service;
    TestEngine js;
};

} // namespace Korvid
