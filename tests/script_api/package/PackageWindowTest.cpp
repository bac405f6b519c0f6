/*
 * Runs the test package's start script against the shell, navigation and view services in a
 * window, once as a desktop and once as a phone. A test presses a button that the script has put
 * on a page, then waits for what the window shows, and often for what the script noted in its
 * global `reached`. Snackbars, error pages, a selection dialog and a broken wizard are covered
 * this way. The services are reached through process-wide slots and settings, so the order in
 * which the fixture builds and takes down its parts matters.
 */
#include "foundation/culture/CultureService.h"
#include "foundation/guid/GuidService.h"
#include "foundation/launch/CommandLineArguments.h"
#include "foundation/texts/Texts.h"
#include "navigation/SignOutSource.h"
#include "navigation/manager/NavigationManager.h"
#include "navigation/pages/NavigationUriCustomizingError.h"
#include "navigation/preserved/PreserveViewStateService.h"
#include "packages/localization/CustomizingLocalizationService.h"
#include "platform/desktop/PlatformServiceProvider.h"
#include "platform/files/FileManager.h"
#include "script_api/platform/CustomizingPlatformService.h"
#include "script_api/views/CustomizingViewAndMenuServices.h"
#include "support/core/TestPaths.h"
#include "support/data/TestData.h"
#include "support/desktop/FakeLauncher.h"
#include "support/desktop/QuietPlatform.h"
#include "support/desktop/SnackbarHost.h"
#include "support/logging/LogCapture.h"
#include "support/services/ScopedService.h"
#include "support/time/ManualClock.h"
#include "support/ui/TestWindow.h"
#include "support/ui/WindowForm.h"
#include "ui/controls/snackbar/SnackbarModel.h"
#include "ui/dialogs/selection/PopUpDialogProvider.h"
#include "ui/elements/factory/UiFactory.h"
#include "ui/menus/provider/PopupMenuProvider.h"
#include "ui/pages/footers/FooterFactory.h"
#include "ui/pages/frame/factory/ScriptPageViews.h"
#include "ui/pages/frame/factory/SnackbarButtonFactory.h"
#include "ui/pages/frame/factory/UiPageFactory.h"
#include "ui/pages/headers/HeaderFactory.h"
#include "ui/pages/segments/content/ContentParser.h"
#include "ui/pages/segments/footers/ElementFooterFactory.h"
#include "ui/services/edits/EditService.h"
#include "ui/services/views/ViewServices.h"
#include "ui/shell/containers/animations/AnimatedElement.h"
#include "ui/shell/frames/ApplicationConfiguration.h"
#include "ui/shell/menu/MainMenu.h"
#include "ui/shell/spine/MainComponent.h"
#include "ui/shell/spine/MainViewModel.h"
#include "ui/shell/spine/RootFrameLarge.h"
#include "ui/shell/spine/RootFrameMobile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

/// The test package of this folder, started as an injection starts a package: its start code in a real engine over
/// the real navigation, view services, page kinds and shell, in the real window.
class PackageWindowTest : public testing::TestWithParam<WindowForm> {
protected:
    // The script modules are registered before the start code is loaded, and the menu and shell
    // are built after it. The body ends only when the start page shows its `remind` button, so a
    // test can press at once.
    PackageWindowTest() : window(GetParam().Window) {
        // With the factor 0 animations take no time. The factor is static and outlives the
        // fixture, so the destructor sets it back to 1.
        AnimatedElement::SetDurationFactor(0);
        // A message stays until its action or the next one takes it away: photographed in both themes and then
        // pressed, it would otherwise leave after its seconds on a busy machine, under the very press meant for it.
        SnackbarModel::SetAutoHideByDefault(false);
        CommandLineArguments arguments = CommandLineArguments::GetCommandLineArguments({});
        preserved->NotifyApplicationInitialized(arguments, QDir());
        navigation->RegisterMainViewContentProvider(scriptViews);
        data.Js.Register(std::make_shared<CustomizingLocalizationService>(cultures));
        // Every test begins with a launcher that finds no application, which is what the tests of
        // the call and the mail rely on.
        launcher->HasApplication = false;
        desktop->SetHost(desktopHost);
        data.Js.Register(std::make_shared<CustomizingPlatformService>(desktop, nullptr, views,
                                                                      std::make_shared<FileManager>(folder.path()),
                                                                      CustomizingPlatformService::Options{}));
        data.Js.Register(scriptViews);
        views->SetUiInitialized(true);

        QFile start(SourcePath(u"tests/script_api/package/index.js"_s));
        EXPECT_TRUE(start.open(QIODevice::ReadOnly));
        data.Js.Load(QString::fromUtf8(start.readAll()));

        menu = Make<MainMenu>(std::vector<std::shared_ptr<IMainMenuProvider>>{scriptViews}, popupMenus, preserved);
        shell = Make<MainViewModel>(MainViewModel::Options{}, menu);
        component = std::make_unique<MainComponent>(
            shell, [] { return Make<RootFrameLarge>(); }, [] { return Make<RootFrameMobile>(); },
            [] { return std::vector<std::shared_ptr<IApplicationEventReceiver>>(); });
        // The idiom of the window form decides which root frame is shown: the large one for a
        // desktop, the mobile one for a phone.
        const bool isLarge = GetParam().Window.Idiom == FormFactor::Desktop;
        window.ShowPage(u"Tambrel.Shell"_s, isLarge ? u"RootFrameLargeView"_s : u"RootFrameMobileView"_s,
                        component->View());
        shell->OnCustomizingInjectionFinished(true);
        WaitForButton(u"remind"_s);
    }

    // Takes the window's content down first, then the component, the shell and the menu in the
    // reverse order of their making, and then waits for background work while the services are
    // still in their slots. The members themselves go only after this body.
    ~PackageWindowTest() override {
        // The pages' views hold their hosts, and so the data manager and the engine: they go while those are there.
        window.ShowQml("Item {}");
        component.reset();
        shell.reset();
        menu.reset();
        // Objects marked for later deletion go now; otherwise they would stay until an event loop
        // gets to them, possibly after the services they use.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Await(ContentParser::WaitForBackgroundQueueAsync());
        // The queue being empty is not enough: slot updates that it has started may still be under
        // way.
        WaitUntil([] { return ContentParser::SlotUpdatesInFlight() == 0; });
        // What is still to be written goes to the temporary folder, so it must be finished before
        // the folder is removed with the members.
        Await(preserved->FlushAsync());
        AnimatedElement::SetDurationFactor(1);
        SnackbarModel::SetAutoHideByDefault(true);
    }

    /// The button of the package's `buttonElement` of this id, on the page on top.
    QQuickItem* Button(const QString& id) {
        // Looks for the inner button within the element found, since every button element has a
        // child named `button`. Gives null when the element is not there.
        QQuickItem* const element = window.Find(u"container_buttonElement:"_s + id);
        return element ? window.Find(u"button"_s, element) : nullptr;
    }
    void WaitForButton(const QString& id) {
        WaitUntil([&] { return window.IsShown(u"container_buttonElement:"_s + id); });
    }
    // Waits first, so a test can press a button of a page that the previous step is only just
    // opening.
    void Press(const QString& id) {
        WaitForButton(id);
        window.Click(Button(id));
    }

    /// The bar of the snackbar with this text, with or without an action, once it has come in completely.
    QQuickItem* ShownSnackbar(const QString& text) {
        // Gives null while no bar matches, so that callers can poll it. A bar that is still
        // growing or fading in is passed over, as a press on it could miss.
        for (QQuickItem* bar : window.FindAll(u"Snackbar"_s)) {
            if (bar->scale() != 1 || bar->opacity() != 1)
                continue;
            // A message with an action has its text in the `pairMessage` label, one without in the
            // `singleMessage` label; both are tried on each bar.
            for (const QString& id : {u"pairMessage.text"_s, u"singleMessage.text"_s}) {
                for (const QQuickItem* label : window.FindAll(id, bar))
                    if (label->property("text").toString() == text)
                        return bar;
            }
        }
        return nullptr;
    }
    /// Waits for the snackbar and presses its action.
    void UndoInSnackbar(const QString& text, const QString& screenshot) {
        WaitUntil([&] { return ShownSnackbar(text) != nullptr; });
        window.SaveInBothThemes(u"package/%1-%2"_s.arg(screenshot, GetParam().Name));
        // The count is read before the press and must then be one higher. A fixed number would not
        // do, as one test presses such actions several times: after two of them, the third waits
        // for 3.
        const int undone = data.Js.Eval(u"reached.undone"_s).AsInt32();
        // The bar is looked up again, because saving the screenshots took time in which the
        // earlier one may have been replaced.
        window.Click(window.Find(u"pairMessage.action"_s, ShownSnackbar(text)));
        WaitUntil([&] { return data.Js.Eval(u"reached.undone"_s).AsInt32() == undone + 1; });
    }

    /// The code line of the error page, once it has come in with its way back.
    QString ErrorText() {
        // The back button is waited for as well, since `GoBack` presses it right after the text
        // was read.
        WaitUntil([&] { return window.IsShown(u"errorPage"_s) && window.IsShown(u"backButton"_s); });
        return window.TextOf("errorPageCode");
    }
    /// What the error page of a failing action says, as "description|code": the cause in words, then where it was.
    QString ActionErrorText() {
        // The code comes first because `ErrorText` does the waiting; the description read before
        // it could be missing. A thrown "The pump is gone" thus gives "The pump is
        // gone|ButtonElementModel.ActionAsync threw an Exception".
        const QString code = ErrorText();
        return window.TextOf("errorPageDescription") + u'|' + code;
    }
    // Returns only when the error page has left, so that the next press meets the page beneath and
    // the next `ErrorText` cannot read the old text.
    void GoBack() {
        window.Click("backButton");
        window.WaitUntilGone(u"errorPage"_s);
    }

    // Stands first and so is destroyed last: the file managers and the desktop below work with
    // paths in it. The other members follow the same rule, each after those that its initializer
    // uses.
    QTemporaryDir folder;
    TestData data;
    std::shared_ptr<QuietPlatform> platform = std::make_shared<QuietPlatform>();
    /// The desktop of the platform module, on which no application opens any address.
    std::shared_ptr<FakeLauncher> launcher = std::make_shared<FakeLauncher>();
    // Takes the place of the window's own snackbars for what the platform module would show by
    // itself.
    std::shared_ptr<SnackbarHost> desktopHost = std::make_shared<SnackbarHost>();
    std::shared_ptr<PlatformServiceProvider> desktop =
        std::make_shared<PlatformServiceProvider>(launcher, folder.filePath(u"temp"_s));
    std::shared_ptr<CultureService> cultures = std::make_shared<CultureService>();
    // Navigation and the main menu share this one instance, and its files lie in the temporary
    // folder.
    std::shared_ptr<PreserveViewStateService> preserved = std::make_shared<PreserveViewStateService>(
        std::make_shared<SignOutSource>(), std::make_shared<FileManager>(folder.path()),
        std::make_shared<ManualClock>());
    std::shared_ptr<NavigationManager> navigation = std::make_shared<NavigationManager>(preserved);
    std::shared_ptr<PopupMenuProvider> popupMenus = Make<PopupMenuProvider>();
    std::shared_ptr<ViewServices> views = std::make_shared<ViewServices>(
        nullptr, popupMenus, std::make_shared<PopUpDialogProvider>(), nullptr, ViewServices::Options{});
    std::shared_ptr<ApplicationConfiguration> configuration = std::make_shared<ApplicationConfiguration>();
    // Each of these puts its service into the named slot for as long as the fixture lives. They
    // stand before the window, which is destroyed earlier, so the views never meet an empty slot.
    ScopedService navigationService{Service::Navigation, navigation};
    ScopedService viewService{Service::ViewServices, views};
    ScopedService configurationService{Service::ApplicationConfiguration, configuration};
    ScopedService preservedService{Service::PreserveViewService, preserved};
    ScopedService guids{Service::GuidService, std::make_shared<GuidService>()};
    ScopedService elements{Service::UiIntrinsicElementFactory, std::make_shared<UiFactory>()};
    ScopedService pages{Service::UiPageFactory, std::make_shared<UiPageFactory>()};
    ScopedService headers{Service::UiPageHeaderFactory, std::make_shared<HeaderFactory>()};
    ScopedService footers{Service::UiPageFooterFactory, std::make_shared<FooterFactory>()};
    ScopedService elementFooters{Service::UiElementFooterFactory, std::make_shared<ElementFooterFactory>()};
    ScopedService edits{Service::EditService, Make<EditService>()};
    // One object with three parts in the fixture: a module for the script, the content provider of
    // the navigation and the source of the main menu's entries. It must therefore be given the
    // same navigation and views that stand in the slots.
    std::shared_ptr<CustomizingViewAndMenuServices> scriptViews = CustomizingViewAndMenuServices::Create(
        {.Navigation = navigation,
         .Views = views,
         .UiFactory = std::make_shared<ScriptPageViews>([] { return nullptr; }, data.Manager(), nullptr),
         .SnackbarButtons = std::make_shared<SnackbarButtonFactory>(),
         .Platform = platform,
         .Cultures = cultures});
    /// The window goes before the shell that it shows.
    TestWindow window;
    // Empty until the constructor has loaded the start code, and emptied again by the destructor.
    std::shared_ptr<MainMenu> menu;
    std::shared_ptr<MainViewModel> shell;
    std::unique_ptr<MainComponent> component;
};

// Walks through the package from the list to the order and on to its edit page, and undoes a
// message on each of them. Each undo is waited for before the next step, so no message of an
// earlier page can be taken for the next one, even where the texts are the same.
TEST_P(PackageWindowTest, ASnackbarWithAnActionStandsOnAListADetailsAndAnEditPage) {
    Press(u"remind"_s);
    UndoInSnackbar(u"Order 4711 is due"_s, u"snackbar-list"_s);

    Press(u"open"_s);
    Press(u"remindHere"_s);
    UndoInSnackbar(u"Order 4711 is due"_s, u"snackbar-details"_s);

    window.Click(window.FindText(u"Complete"_s));
    Press(u"remindEdit"_s);
    UndoInSnackbar(u"Order 4711 is still open"_s, u"snackbar-edit"_s);

    // The save goes back to the order, where its message stands.
    window.Click(window.FindText(u"Save"_s));
    // The edit page must be gone before the message is looked for, as it belongs to the page
    // beneath.
    WaitUntil([&] { return !window.IsShown(u"container_buttonElement:remindEdit"_s); });
    UndoInSnackbar(u"Order 4711 is completed"_s, u"snackbar-completed"_s);
}

// The user is told, while the script's call goes through as if it had worked: `reached.called`
// becomes true and no error page comes.
TEST_P(PackageWindowTest, ACallThatNoApplicationMakesIsToldInASnackbarAndTheScriptGoesOn) {
    Press(u"call"_s);
    WaitUntil([&] { return ShownSnackbar(u"The call could not be started."_s) != nullptr; });
    window.SaveInBothThemes(u"package/snackbar-call-failed-"_s + GetParam().Name);
    WaitUntil([&] { return data.Js.Eval(u"reached.called"_s) == Value(true); });
    // The launcher notes the address although it refuses it, so this shows a single attempt.
    EXPECT_EQ(launcher->Opened.size(), 1);
    EXPECT_FALSE(window.IsShown(u"errorPage"_s));
}

// Unlike a call, a refused mail is also told to the script, which gets the bare reason, without
// the heading that the user reads.
TEST_P(PackageWindowTest, AMailThatNoApplicationOpensIsToldInASnackbarAndToTheScript) {
    const LogCapture log;
    Press(u"mail"_s);
    WaitUntil([&] {
        return ShownSnackbar(u"Mail could not be created\nError Message was:Mail application not available"_s);
    });
    WaitUntil([&] { return data.Js.Eval(u"reached.mailRefused"_s).IsString(); });
    EXPECT_EQ(data.Js.Eval(u"reached.mailRefused"_s), Value(u"Mail application not available"_s));
    // The script handles the refusal, so nothing may be logged as fatal.
    EXPECT_TRUE(log.Messages(LogLevel::Fatal).isEmpty()) << log.Text();
    EXPECT_FALSE(window.IsShown(u"errorPage"_s));
}

// The report that the error page sends says on closing, over the error page, that it went out.
TEST_P(PackageWindowTest, ASnackbarStandsOnTheErrorPage) {
    Press(u"throw"_s);
    EXPECT_EQ(ActionErrorText(), "The pump is gone|ButtonElementModel.ActionAsync threw an Exception");
    // The text is taken from the application's own resources, so the test holds for whatever
    // wording they have.
    const QString sent = Texts::General(u"DiagnosticReportViewModel_SendLogAsync_Diagnostic_Data_sent_successfully"_s);
    views->ShowSnackbar(sent);
    WaitUntil([&] { return ShownSnackbar(sent) != nullptr; });
    window.SaveInBothThemes(u"package/snackbar-error-page-"_s + GetParam().Name);
    EXPECT_TRUE(window.IsShown(u"errorPage"_s));
}

TEST_P(PackageWindowTest, ASelectionDialogOfTextsOpensWhileDuplicatedIdsAreChecked) {
    // A precondition: with the check switched off, opening the dialog would prove nothing about
    // ids.
    EXPECT_TRUE(configuration->IsVerifyDuplicatedIdsSettingEnabled());
    Press(u"pick"_s);
    WaitUntil([&] {
        // Being shown is not enough: the dialog must have come in completely before it is
        // photographed and pressed.
        return window.IsShown(u"popUpDialog.popup"_s) &&
               window.Property("popUpDialog.popup", "progress").toDouble() == 1;
    });
    window.SaveInBothThemes(u"package/selection-dialog-"_s + GetParam().Name);
    window.Click(window.FindText(u"Valve"_s));
    WaitUntil([&] { return data.Js.Eval(u"reached.picked"_s) == Value(u"Valve"_s); });
    EXPECT_FALSE(window.IsShown(u"errorPage"_s));
}

// The first two failures differ only in how the action fails, by throwing or by a rejected
// promise, and must give the same code line. The third press fails twice in a row.
TEST_P(PackageWindowTest, AThrownAndARejectedErrorReadAlikeAndTwoFailuresInARowShowTwoTexts) {
    Press(u"throw"_s);
    EXPECT_EQ(ActionErrorText(), "The pump is gone|ButtonElementModel.ActionAsync threw an Exception");
    window.SaveInBothThemes(u"package/error-thrown-"_s + GetParam().Name);
    GoBack();

    Press(u"reject"_s);
    EXPECT_EQ(ActionErrorText(), "The valve is gone|ButtonElementModel.ActionAsync threw an Exception");
    GoBack();

    Press(u"failTwice"_s);
    // The first failure may already be on the page, so the wait is for the ending of the second
    // one, ": b"; reading at once could catch the earlier text.
    WaitUntil([&] { return window.IsShown(u"errorPage"_s) && window.TextOf("errorPageCode").endsWith(": b"); });
    EXPECT_EQ(window.TextOf("errorPageCode"), "The options of a selection dialog have duplicated ids: b");
    // The page's entry holds the failure that the page shows.
    const auto shown = navigation->GetCurrentNavigationUri();
    ASSERT_TRUE(shown);
    EXPECT_EQ(MessageOf(NavigationUriCustomizingError::GetException(*shown)),
              "The options of a selection dialog have duplicated ids: b");
}

// The page that cannot be built has already been pushed, so going back must lead to the start page
// and not to an empty place.
TEST_P(PackageWindowTest, TheErrorPageInThePlaceOfAPushedPageLeadsBack) {
    Press(u"openBroken"_s);
    EXPECT_EQ(ErrorText(), "This page cannot be built");
    window.SaveInBothThemes(u"package/error-pushed-"_s + GetParam().Name);
    GoBack();
    WaitForButton(u"remind"_s);
}

// The wizard is made by the navigation that opens it, which its first update waited for with the error page.
TEST_P(PackageWindowTest, AWizardWhoseFirstStepCannotBeMadeShowsWhyAtOnce) {
    // Pairs what the script's wizard does wrong with a part of the message that must name it. For
    // `noArray` the steps are null, so the error page has to say "not null".
    for (const auto& [how, why] : {std::pair{u"rejects"_s, u"must return an array of steps, not an object"_s},
                                   std::pair{u"noArray"_s, u"must return an array of steps, not null"_s},
                                   std::pair{u"noSubTitle"_s, u"subTitle"_s}, std::pair{u"noProps"_s, u"props"_s}}) {
        SCOPED_TRACE(how.toStdString());
        // The script reads this global when it makes the wizard, so it is set before the press.
        data.Js.Eval(u"brokenWizard = '%1'"_s.arg(how));
        Press(u"openWizard"_s);
        EXPECT_TRUE(ErrorText().contains(why)) << ErrorText().toStdString();
        GoBack();
        // Beneath it, the wizard that has no step.
        EXPECT_EQ(navigation->GetNavigationStackEntries().size(), 2);
        // `GoBack` has only closed the error page, and the wizard is still the second entry on the
        // stack. It is left as well, so that the next round starts from the start page with a
        // single entry.
        Await(navigation->GoBackAsync(false, true));
        WaitForButton(u"remind"_s);
    }
}

// On a phone the error page covers the bottom bar, and its back button is the way out.
TEST_P(PackageWindowTest, TheActiveMenuEntryOpensItsPageAgainOverAnErrorPage) {
    if (GetParam().Window.Idiom != FormFactor::Desktop)
        GTEST_SKIP() << "The phone's menu is under the error page";
    Press(u"throw"_s);
    EXPECT_EQ(ActionErrorText(), "The pump is gone|ButtonElementModel.ActionAsync threw an Exception");
    // The entry is looked for inside the menu, as a page might have an item of the same name. It
    // is the active entry already, so the press must open its page although the choice does not
    // change.
    window.Click(window.Find(u"orders"_s, window.Find(u"mainMenu"_s)));
    window.WaitUntilGone(u"errorPage"_s);
    WaitForButton(u"remind"_s);
}

// Runs each test in both forms. Their names go into the screenshots' names as well, so that the
// phone's pictures do not overwrite the desktop's.
INSTANTIATE_TEST_SUITE_P(, PackageWindowTest,
                         testing::Values(WindowForm{u"desktop"_s, {.Size = {1100, 720}}},
                                         WindowForm{u"phone"_s, {.Size = {400, 760}, .Idiom = FormFactor::Phone}}),
                         WindowFormName);

} // namespace
} // namespace Korvid
