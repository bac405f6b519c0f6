/*
 * Registers main menu entries from scripts, presses them from C++ and looks at the page stack that
 * results. An entry leads to a page either by its address or through a callback that opens pages
 * itself; in both cases the first page opened replaces the whole stack, and later ones go on top.
 * Presses run as tasks that can overlap, so several tests hold a callback open with a promise and
 * release it from the script. The fixture's script supplies the translations, the two pages and
 * the `presses` counter.
 */
#include "packages/localization/CustomizingLocalizationService.h"
#include "script_api/mainmenu/CustomizingMainMenuItem.h"
#include "script_api/views/ScriptViewsFixture.h"
#include "support/core/Await.h"
#include "support/core/ManualTimers.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

class CustomizingMainMenuTest : public testing::Test, protected ScriptViewsFixture {
protected:
    CustomizingMainMenuTest() {
        js.Load(R"(
            require('localization/v1').registerTranslation([
                { language: 'en', translations: { menu: { orders: 'Orders', tours: 'Tours' } } },
                { language: 'de', translations: { menu: { orders: 'Aufträge', tours: 'Touren' } } },
            ]);
            function Orders() { return { title: 'Orders' }; }
            function Tour(props) { return { title: 'Tour' }; }
            views.registerPage(Orders);
            views.registerPage(Tour);
            var presses = 0;
        )");
    }

    // Awaits each registration before the next one starts, so the positions follow the order of
    // the list.
    void Register(const QString& items) {
        js.Run(u"for (const item of "_s + items + u") await mainMenu.registerMainMenuItem(item)"_s);
    }

    QStringList Captions() const {
        QStringList captions;
        for (const auto& item : service->MenuItems())
            captions.append(u"%1 %2"_s.arg(item->MenuPosition()).arg(item->Caption()));
        return captions;
    }

    std::shared_ptr<IMainMenuItem> Item(int index) const { return service->MenuItems().at(index); }
};

TEST_F(CustomizingMainMenuTest, ListsTheEntriesInOrderAndOpensTheirPagesAsTheRoot) {
    // An entry can be a plain object or a `MainMenuItemBase`. The third one repeats the id
    // 'orders' and is dropped: the first keeps its place and caption, and no position 2 is given
    // out.
    Register(u"[{ id: 'orders', caption: 'menu.orders', icon: 'list', isSidebarCapable: true, "
             "onPressedUri: views.getNavigationUri(Orders).href },"
             " new mainMenu.MainMenuItemBase('menu.tours', 'map', 'tours', false),"
             " { id: 'orders', caption: 'menu.tours', icon: 'x', onPressedUri: 'https://example.com/page/Tour' }]"_s);
    EXPECT_EQ(Captions(), QStringList({"0 Orders", "1 Tours"}));
    EXPECT_EQ(Item(0)->Id(), "orders");
    EXPECT_EQ(Item(0)->Icon(), "list");
    EXPECT_TRUE(Item(0)->IsSidebarCapable());
    EXPECT_FALSE(Item(0)->IsPopup());

    // Puts another page on the stack first. If the entry merely pushed its page, the stack would
    // read Tour, Orders.
    Await(navigation->NavigateToRootAsync(NavigationUri(u"https://example.com/page/Tour"_s), std::nullopt, false));
    Await(Item(0)->ShowDialogAsync());
    EXPECT_EQ(Stack(), QStringList({"Orders"}));

    // The root page changed its own target: the entry leads there from now on.
    const NavigationUri opened = *navigation->GetCurrentNavigationUri();
    const NavigationUri changed(opened.Uri() + u"?mode=%22open%22"_s);
    navigation->UpdateNavigationUri(opened, changed);
    EXPECT_EQ(std::static_pointer_cast<CustomizingMainMenuItem>(Item(0))->CurrentUri(), changed);
}

TEST_F(CustomizingMainMenuTest, ACallbackEntryMakesThePagesItOpensTheRootAndShowsItsFailure) {
    // Only the second press throws. The third shows that a failure does not leave the entry
    // unusable.
    js.Load(R"(
        class TourEntry extends mainMenu.MainMenuItemBase {
            constructor() { super('menu.tours', 'map', 'tours', true); }
            async onPressedAsync() { ++presses; if (presses === 2) throw new Error('no tour today'); await views.showPageAsync(Tour); }
        }
    )");
    Register(u"[new TourEntry()]"_s);
    js.Run("await views.showPageAsync(Orders); await views.showPageAsync(Orders, { orderId: 'O-1' })");

    Await(Item(0)->ShowDialogAsync());
    EXPECT_EQ(Stack(), QStringList({"Tour"}));
    // Outside the callback, pages are pushed again.
    js.Run("await views.showPageAsync(Orders)");
    EXPECT_EQ(Stack(), QStringList({"Tour", "Orders"}));

    Await(Item(0)->ShowDialogAsync());
    EXPECT_EQ(views->ErrorPages, QStringList({"|no tour today"}));
    Await(Item(0)->ShowDialogAsync());
    // The third press also clears away the Orders page that was pushed after the first one, so
    // Tour stands alone again.
    EXPECT_EQ(js.Eval("presses"), 3);
    EXPECT_EQ(Stack(), QStringList({"Tour"}));
}

TEST_F(CustomizingMainMenuTest, AnOnlinePageThatIsRefusedLeavesTheRootToTheNextPage) {
    // The callback opens two pages in turn. The first address is refused with an error page, but
    // the script does not get an exception, so it goes on to the second call. That one must still
    // become the root: a refused page may not use up the callback's one root navigation.
    js.Load(R"(
        class HelpEntry extends mainMenu.MainMenuItemBase {
            constructor() { super('menu.tours', 'map', 'help', true); }
            async onPressedAsync() {
                await views.showOnlinePageAsync('file:///etc/passwd');
                await views.showOnlinePageAsync('help/index.html', 'Help');
            }
        }
    )");
    Register(u"[new HelpEntry()]"_s);
    js.Run("await views.showPageAsync(Orders)");
    Await(Item(0)->ShowDialogAsync());
    EXPECT_EQ(pages->ErrorPages.size(), 1);
    EXPECT_EQ(onlinePages->Shown, QStringList({"help/index.html|Help|root"}));
}

TEST_F(CustomizingMainMenuTest, OnlyTheFirstPageThatACallbackOpensBecomesTheRoot) {
    // The promise keeps the callback open after its page is shown, until the test calls `release`.
    js.Load(R"(
        var release;
        class TourEntry extends mainMenu.MainMenuItemBase {
            constructor() { super('menu.tours', 'map', 'tours', true); }
            async onPressedAsync() { await views.showPageAsync(Tour); await new Promise(done => { release = done; }); }
        }
    )");
    Register(u"[new TourEntry()]"_s);
    // Without a page underneath, a pushed Tour and a Tour opened as the root would leave the same
    // stack.
    js.Run("await views.showPageAsync(Orders)");
    const Task<> pressed = Item(0)->ShowDialogAsync();
    WaitUntil([&] { return Stack() == QStringList({"Tour"}); });
    // A tap on the entry's page while its callback still holds on opens the next page on top of it. The root
    // navigation puts its page on the stack before it ends, and one asked before that end is queued behind it with
    // its promise settled at once.
    js.Run("await views.showPageAsync(Orders, { orderId: 'O-1' })");
    WaitUntil([&] { return Stack() == QStringList({"Tour", "Orders"}); });
    js.Run("release()");
    AwaitCompletion(pressed);
    EXPECT_EQ(Stack(), QStringList({"Tour", "Orders"}));
}

TEST_F(CustomizingMainMenuTest, APressWaitsForACallbackThatNeverEndsOnlyForAWhileAndSaysSo) {
    // Each press adds its own release function, so `releases[0]` belongs to the stuck press, `[1]`
    // to the next and `[2]` to the last. The callback waits before it opens its page, so a held
    // press has not touched the stack yet.
    js.Load(R"(
        var releases = [];
        class TourEntry extends mainMenu.MainMenuItemBase {
            constructor() { super('menu.tours', 'map', 'tours', true); }
            async onPressedAsync() { ++presses; await new Promise(done => releases.push(done)); await views.showPageAsync(Tour); }
        }
    )");
    Register(u"[new TourEntry()]"_s);
    js.Run("await views.showPageAsync(Orders)");
    // From here on time moves only by `Advance`, so the wait can be tested to the second without
    // really waiting.
    ManualTimers timers;
    const Task<> stuck = Item(0)->ShowDialogAsync();
    WaitUntil([&] { return js.Eval("presses") == 1; });

    const Task<> next = Item(0)->ShowDialogAsync();
    // One second before the limit the second press still waits and nothing is said. The last
    // second lets its callback start and shows the message.
    timers.Advance(CustomizingViewAndMenuServices::MenuCallbackWaitLimit - 1s);
    EXPECT_EQ(js.Eval("presses"), 1);
    EXPECT_EQ(views->Snackbars, QStringList());
    timers.Advance(1s);
    WaitUntil([&] { return js.Eval("presses") == 2; });
    EXPECT_EQ(views->Snackbars, QStringList({"The previous menu entry is still busy; this one opens anyway"}));
    // It still opens its page as the root.
    js.Run("releases[1]()");
    AwaitCompletion(next);
    EXPECT_EQ(Stack(), QStringList({"Tour"}));

    // Once the stuck callback ends after all, the next press has its turn at once.
    js.Run("releases[0]()");
    AwaitCompletion(stuck);
    const Task<> later = Item(0)->ShowDialogAsync();
    WaitUntil([&] { return js.Eval("presses") == 3; });
    js.Run("releases[2]()");
    AwaitCompletion(later);
    // No second message, and the timers were not moved again: the third press did not have to
    // wait.
    EXPECT_EQ(views->Snackbars.size(), 1);
    EXPECT_EQ(Stack(), QStringList({"Tour"}));
}

TEST_F(CustomizingMainMenuTest, ReadsTheCaptionAgainInTheNewLanguageAndHasNoSidebarOnAPhone) {
    platform->IsDesktop = false;
    Register(
        u"[{ id: 'orders', caption: 'menu.orders', icon: 'list', isSidebarCapable: true, onPressedAsync: async () => {} }]"_s);
    // The script asked for a sidebar entry, but off the desktop the entry says no.
    EXPECT_FALSE(Item(0)->IsSidebarCapable());

    js.Run("require('localization/v1').__internal.I18n.locale = 'de'");
    cultures->NotifyTranslationsChanged();
    // The caption is not necessarily renewed by the time the notification returns, so the test
    // waits for it.
    WaitUntil([&] { return Item(0)->Caption() == u"Aufträge"_s; });
}

TEST_F(CustomizingMainMenuTest, RefusesAnEntryOfTheWrongKindWhereItIsRegistered) {
    EXPECT_EQ(js.ErrorOf("await mainMenu.registerMainMenuItem(null)"),
              "The argument 'item' of registerMainMenuItem must be an object; it is null.");
    // The same wrong caption, once in a plain object and once through the base class, must give
    // the same message.
    for (const char* item : {"{ id: 'a', caption: 7, icon: 'i', onPressedAsync: async () => {} }",
                             "new mainMenu.MainMenuItemBase(7, 'i', 'a', false)"}) {
        EXPECT_EQ(js.ErrorOf(u"await mainMenu.registerMainMenuItem("_s + QString::fromLatin1(item) + u")"_s),
                  "The argument 'item.caption' of registerMainMenuItem must be a text; it is a number.")
            << item;
    }
    // Each row is put behind a valid id and caption. In an object literal the last of two equal
    // keys wins, so `{ id: 'a', caption: 'A', id: 5 }` has the id 5 and the row's error is the one
    // reported. The text 'yes' is refused although it is truthy: nothing is converted.
    const std::pair<const char*, const char*> members[] = {
        {"id: 5", "The argument 'item.id' of registerMainMenuItem must be a text; it is a number."},
        {"id: undefined", "The argument 'item.id' of registerMainMenuItem must be a text; it is undefined."},
        {"id: ''", "The argument 'item.id' of registerMainMenuItem must be a text that is not empty; it is a text."},
        {"icon: 5", "The argument 'item.icon' of registerMainMenuItem must be an icon's name; it is a number."},
        {"isSidebarCapable: 'yes'",
         "The argument 'item.isSidebarCapable' of registerMainMenuItem must be true or false; it is a text."},
        {"onPressedUri: {}",
         "The argument 'item.onPressedUri' of registerMainMenuItem must be a page's address as a text; it is an "
         "object."},
        {"onPressedAsync: {}",
         "The argument 'item.onPressedAsync' of registerMainMenuItem must be a function; it is an object."},
        {"onPressedAsync: 'go'",
         "The argument 'item.onPressedAsync' of registerMainMenuItem must be a function; it is a text."},
    };
    for (const auto& [member, error] : members) {
        EXPECT_EQ(js.ErrorOf(u"await mainMenu.registerMainMenuItem({ id: 'a', caption: 'A', "_s +
                             QString::fromLatin1(member) + u" })"_s),
                  QString::fromLatin1(error))
            << member;
    }
    // A refusal happens before the entry is stored, so none of the calls above left one in the
    // menu.
    EXPECT_TRUE(service->MenuItems().isEmpty());
    // The refused entries leave their id free.
    js.Run("await mainMenu.registerMainMenuItem({ id: 'a', caption: 'A', onPressedAsync: async () => {} })");
    EXPECT_EQ(service->MenuItems().size(), 1);
}

TEST_F(CustomizingMainMenuTest, StartsAtPositionZeroAgainAfterAReset) {
    Register(u"[{ id: 'a', caption: 'A', icon: 'i', onPressedAsync: async () => {} }]"_s);
    Await(service->ResetAsync());
    EXPECT_TRUE(service->MenuItems().isEmpty());

    // The scripts start from a fresh engine after a sign-out.
    TestEngine next;
    next.Register(std::make_shared<CustomizingLocalizationService>(cultures));
    next.Register(service);
    // The id 'a' is taken again, and the caption 'A', which has no translation, shows as it
    // stands. If the reset had emptied the list but kept counting, this would be '1 A'. An entry
    // without an address or a callback is accepted too.
    next.Run("await require('mainMenu/v1').registerMainMenuItem({ id: 'a', caption: 'A', icon: 'i' })");
    EXPECT_EQ(Captions(), QStringList({"0 A"}));
}

} // namespace
} // namespace Korvid
