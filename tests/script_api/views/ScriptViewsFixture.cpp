/*
 * Sets up the surroundings in which tests run scripts against the real navigation manager and the
 * customizing services, while fakes stand in for the screen, dialogs, pages and buttons. The
 * constructor builds the chain in order: preserved state, navigation, shell, service, then the
 * script modules on top. What a script causes ends in the lists that the fakes fill, or in the
 * navigation stack that Stack() reads. The fakes draw nothing and wait for no user, so a dialog is
 * answered from a preset caption and a page is reduced to its name.
 */
#include "script_api/views/ScriptViewsFixture.h"

#include "foundation/launch/CommandLineArguments.h"
#include "navigation/SignOutSource.h"
#include "navigation/pages/NavigationUriCustomizingPage.h"
#include "navigation/preserved/PreserveViewStateService.h"
#include "packages/localization/CustomizingLocalizationService.h"
#include "platform/files/FileManager.h"
#include "support/core/Await.h"
#include "support/time/ManualClock.h"

namespace Korvid {

namespace {

/// Shows nothing: the stack of pages is what the tests read.
class SilentShell final : public INavigationMainComponent {
public:
    // Like the other methods here it finishes at once, so navigation does not wait for anything to
    // be drawn.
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

} // namespace

Task<std::optional<DialogOption>> AnsweringViewServices::ShowSelectionDialogAsync(QString title, QString message,
                                                                                  QList<DialogOption> options) {
    // Recorded before an answer is sought, so a dialog that is closed without a choice is seen
    // too. The titles add up over all dialogs, while the options and the message are those of the
    // latest one.
    SelectionDialogs.append(title);
    ShownOptions = options;
    ShownMessage = message;
    // The first option with the chosen caption wins. An Answer that matches no caption ends like
    // no Answer at all, with the dialog closed and no option returned.
    for (const DialogOption& option : options)
        if (Answer && option.Caption == *Answer)
            co_return option;
    co_return std::nullopt;
}

Task<> AnsweringViewServices::RunWorkOnUiThreadAsync(Work work) {
    // The caller goes on only after the work has run on the UI executor; BeginRunWorkOnUiThread
    // queues it in the same way but does not wait.
    co_await Executor::Ui()->RunAsync(std::move(work));
}

void AnsweringViewServices::BeginRunWorkOnUiThread(Work work) {
    Detach(Executor::Ui()->RunAsync(std::move(work)));
}

Task<std::shared_ptr<INavigationView>> GeneratingUiFactory::GetViewAsync(NavigationUri uri, JsPageDescription page) {
    const QString name = NavigationUriCustomizingPage::GetPageName(uri);
    // The inner await gives what the page's generator returned, the outer one a snapshot of it. A
    // generator used with this factory has to return an object, since the result is dereferenced
    // below.
    const Value generated = co_await SnapshotAsync(
        co_await page.CustomPageGenerator->CallAsyncThisAsync({NavigationUriCustomizingPage::GetProps(uri)}));
    // Reached only if the generator succeeded: one that throws leaves neither an entry here nor a
    // view.
    Generated.append(AsJsObject(generated)->ToPlainValue());
    co_return std::make_shared<FakeNavigationView>(name);
}

Task<std::shared_ptr<INavigationView>> GeneratingUiFactory::GetErrorPageAsync(QString title, std::optional<QString>,
                                                                              std::optional<QString>,
                                                                              std::exception_ptr error) {
    // The separator is written even without an error, so the title "Oops" alone gives "Oops|". The
    // description and the code are not recorded.
    ErrorPages.append(title + u'|' + (error ? MessageOf(error) : QString()));
    co_return std::make_shared<FakeNavigationView>(u"error"_s);
}

std::shared_ptr<TextButtonModel> RecordingSnackbarButtons::CreateButton(QString text, ColorStyle style,
                                                                        std::function<Task<bool>()> action) {
    // No button model is made; the action stays in Buttons, where it can be run as if the button
    // had been pressed.
    Buttons.append({std::move(text), style, std::move(action)});
    return nullptr;
}

ScriptViewsFixture::ScriptViewsFixture() {
    // The fakes have their initializers in the class and exist by now. The objects made in this
    // body need one another, so their order matters.
    preserved = std::make_shared<PreserveViewStateService>(std::make_shared<SignOutSource>(),
                                                           std::make_shared<FileManager>(folder.path()),
                                                           std::make_shared<ManualClock>());
    CommandLineArguments arguments;
    preserved->NotifyApplicationInitialized(arguments, QDir());
    navigation = std::make_shared<NavigationManager>(preserved);
    shell = std::make_shared<SilentShell>();
    navigation->RegisterNavigationExtension(shell);
    service = CustomizingViewAndMenuServices::Create({.Navigation = navigation,
                                                      .Views = views,
                                                      .UiFactory = pages,
                                                      .SnackbarButtons = buttons,
                                                      .Platform = platform,
                                                      .Cultures = cultures,
                                                      .OnlinePages = onlinePages});
    // Both have to be registered before the script below requires modules. Its two variables are
    // global, so later scripts of a test can use them.
    js.Register(std::make_shared<CustomizingLocalizationService>(cultures));
    js.Register(service);
    js.Load("var views = require('views/v1'); var mainMenu = require('mainMenu/v1');");
}

ScriptViewsFixture::~ScriptViewsFixture() {
    // The body of the destructor runs before any member is destroyed, so the temporary folder
    // still exists during the flush.
    Await(preserved->FlushAsync());
}

// The navigation lists its entries from the top down, so prepending turns them round: entries C,
// B, A become A, B, C.
QStringList ScriptViewsFixture::Stack() const {
    QStringList names;
    for (const auto& entry : navigation->GetNavigationStackEntries())
        names.prepend(entry->NavigationLevel());
    return names;
}

} // namespace Korvid
