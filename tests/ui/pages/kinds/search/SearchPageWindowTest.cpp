/*
 * Runs the search page in a test window, once in desktop and once in phone form, from typed,
 * preset or scanned text to the results on screen. Pages are built by the page provider from a
 * navigation target, while the searches are answered by hand, except in one test that lets script
 * handlers search a database. Time is under the test's control: a search starts only when the
 * manual timers have advanced far enough. Most steps therefore go in the order open, enter text,
 * advance the timers, answer, wait for the activity indicator to go, and settle the window.
 */
#include "foundation/guid/GuidService.h"
#include "foundation/services/ComponentProvider.h"
#include "foundation/texts/Texts.h"
#include "foundation/utilities/BoxingExtension.h"
#include "framework/components/ComponentRepository.h"
#include "navigation/views/INavigationView.h"
#include "script_api/search/CustomizingSearchService.h"
#include "script_api/search_manager/SearchManager.h"
#include "support/core/Await.h"
#include "support/core/ManualTimers.h"
#include "support/data/TestData.h"
#include "support/logging/LogCapture.h"
#include "support/navigation/FakeNavigation.h"
#include "support/navigation/QueuedBarcodeScanner.h"
#include "support/ui/TestWindow.h"
#include "ui/elements/base/ElementModelBase.h"
#include "ui/elements/factory/UiFactory.h"
#include "ui/elements/search_input/NavigationUriSearchPage.h"
#include "ui/pages/footers/FooterFactory.h"
#include "ui/pages/headers/HeaderFactory.h"
#include "ui/pages/kinds/search/SearchPageProvider.h"
#include "ui/pages/kinds/search/SearchPageTest.h"
#include "ui/pages/kinds/search/SearchPageViewModel.h"
#include "ui/pages/segments/tabs/ITabModel.h"
#include "ui/pages/segments/tabs/ITabViewModel.h"
#include "ui/services/edits/EditService.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <QAnimationDriver>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

using namespace std::chrono_literals;

/// Drives every animation of the process while it lives: time moves only by `Step`, a frame of 60 Hz.
class SteppedAnimations final : public QAnimationDriver {
public:
    SteppedAnimations() { install(); }
    ~SteppedAnimations() override { uninstall(); }

    void Step() {
        // The time has to move on before advance(), because the animations read it through
        // elapsed(). A frame of 60 Hz lasts 16.67 ms, cut here to whole milliseconds.
        now_ += 16;
        advance();
    }

    qint64 elapsed() const override { return now_; }

private:
    qint64 now_ = 0;
};

class SearchPageWindowTest : public ::testing::TestWithParam<FormFactor> {
protected:
    SearchPageWindowTest()
        : window(GetParam() == FormFactor::Phone ? TestWindowOptions{.Size = {390, 800}, .Idiom = FormFactor::Phone}
                                                 : TestWindowOptions{}) {}

    /// Opens the page as the navigation does, for a target with that first term.
    std::shared_ptr<SearchPageViewModel> Open(std::optional<QString> term = std::nullopt,
                                              std::shared_ptr<ISearchManager> searchManager = nullptr) {
        // The element and the optional first term travel inside the target, so the page receives
        // them as it would from a real navigation. Without a search manager of its own, a test
        // gets the controlled one of the fixture.
        NavigationUriBuilder builder(NavigationPageType::SearchPage);
        const NavigationUri uri = NavigationUriSearchPage::SetModelAndSearchTerm(builder, element, term).Create();
        view = Await(SearchPageProvider(searchManager ? searchManager : manager, nullptr).GetViewAsync(uri));
        auto viewModel = std::dynamic_pointer_cast<SearchPageViewModel>(view->GetView());
        // The page is told that it is visible before the window shows it. The view stays in the
        // fixture, so that a test can hide the page and show it again later.
        view->NotifyGetVisible();
        window.ShowPage(u"Tambrel.Pages"_s, u"SearchPageView"_s, viewModel);
        return viewModel;
    }

    void SaveInBothThemes(const QString& name) {
        window.SaveInBothThemes("pages/search-" + name +
                                (GetParam() == FormFactor::Phone ? u"-phone"_s : u"-desktop"_s));
    }

    // The order of these members matters. They are built from top to bottom and destroyed in
    // reverse, so the services are in place before the window exists and outlast it, and the
    // timers outlast everything else here.
    ManualTimers timers;
    const std::shared_ptr<QueuedBarcodeScanner> scanner = std::make_shared<QueuedBarcodeScanner>();
    Quillmark::ComponentRepository repository;
    // The provider is built over the repository, which stands above it and so lives longer. A test
    // can still add components to the repository afterwards.
    const ScopedService components{Service::ComponentProvider, std::make_shared<ComponentProvider>(repository)};
    const ScopedService views{Service::ViewServices, std::make_shared<FakeViewServices>()};
    const ScopedService navigation{Service::Navigation, std::make_shared<FakeNavigation>()};
    const ScopedService elements{Service::UiIntrinsicElementFactory, std::make_shared<UiFactory>()};
    const ScopedService headers{Service::UiPageHeaderFactory, std::make_shared<HeaderFactory>()};
    const ScopedService footers{Service::UiPageFooterFactory, std::make_shared<FooterFactory>()};
    const ScopedService edits{Service::EditService, Make<EditService>()};
    const ScopedService guids{Service::GuidService, std::make_shared<GuidService>()};
    const std::shared_ptr<FakeSearchInputElement> element = std::make_shared<FakeSearchInputElement>();
    const std::shared_ptr<ControlledSearchManager> manager = std::make_shared<ControlledSearchManager>();
    std::shared_ptr<INavigationView> view;
    TestWindow window;
};

TEST_P(SearchPageWindowTest, ThreeQuickKeysStartOneSearchOnceTypingHasPaused) {
    const auto viewModel = Open();
    EXPECT_EQ(window.TextOf("description"), element->PageHint());
    EXPECT_TRUE(window.IsShown("TabSelector"));
    // No script builds the search page, so no host updates its layout.
    EXPECT_FALSE(viewModel->IsUpdatingLayoutData());
    SaveInBothThemes(u"empty"_s);

    // The keys come at 0, 400 and 800 ms, and the loop ends at 1200 ms. Had the pause of 700 ms
    // been counted from the first key, a search would have started by then. It counts from the
    // last one: 400 + 299 = 699 ms is still too early, and one more millisecond starts the only
    // search, with the whole text "fil".
    window.Click("searchInput");
    for (const QString& key : {u"f"_s, u"i"_s, u"l"_s}) {
        window.Type(key);
        timers.Advance(400ms);
    }
    EXPECT_TRUE(manager->searches.empty());
    timers.Advance(299ms);
    EXPECT_TRUE(manager->searches.empty());
    timers.Advance(1ms);
    ASSERT_EQ(manager->searches.size(), 1u);
    EXPECT_EQ(manager->searches[0].Term.Term, u"fil"_s);
    // While the search runs, the progress circle is shown and the button beside the input is not;
    // the button returns with the results.
    EXPECT_TRUE(window.IsShown("ProgressCircle"));
    EXPECT_FALSE(window.IsShown("secondaryButton"));

    manager->Answer(0, {{u"A"_s, u"o1"_s, 1}, {u"A"_s, u"o2"_s, 2}});
    WaitUntil([&] { return !viewModel->IsActivityIndicatorVisible(); });
    window.Settle();
    EXPECT_EQ(window.TextOf("summaryText"), ToBoxing(2) + u" orders"_s);
    EXPECT_TRUE(window.IsShown("secondaryButton"));
    SaveInBothThemes(u"results"_s);

    // Return goes through the same pause, and a too short term asks for more.
    window.PressKey(Qt::Key_Backspace);
    window.PressKey(Qt::Key_Backspace);
    window.PressKey(Qt::Key_Return);
    timers.Advance(700ms);
    WaitUntil([&] { return !viewModel->IsActivityIndicatorVisible(); });
    window.Settle();
    // Two characters off "fil" leave "f", which is below the minimum of 3. The count is still that
    // of the first search, so Return has started none.
    EXPECT_EQ(manager->searches.size(), 1u);
    EXPECT_TRUE(window.TextOf("description").startsWith(u"Please enter at least 3 characters"_s));
    SaveInBothThemes(u"too-short"_s);
}

TEST_P(SearchPageWindowTest, ANewTextGlidesBackToTheTopAndShowsTheFirstTwentyResults) {
    const auto viewModel = Open(u"fil"_s);
    // A first term given by the target waits for the same pause as typed text.
    timers.Advance(700ms);
    ASSERT_EQ(manager->searches.size(), 1u);
    QList<std::tuple<QString, QString, double>> thirty;
    // The uids are padded to two digits, from "o00" to "o29", and the relevance rises with them
    // from 0 to 29. Thirty results are more than the twenty shown at first, so scrolling has
    // something to add.
    for (int i = 0; i < 30; ++i)
        thirty.append({u"A"_s, u"o%1"_s.arg(i, 2, 10, QChar(u'0')), double(i)});
    manager->Answer(0, thirty);
    WaitUntil([&] { return !viewModel->IsActivityIndicatorVisible(); });
    window.Settle();
    const auto tab = std::dynamic_pointer_cast<ITabViewModel>(viewModel->ListSource().at(0));
    QQuickItem* const list = window.Find(u"ScrollView"_s);
    // The results stand 12 from the left and 16 from the right.
    QQuickItem* const grid = window.Find(u"ListView"_s);
    EXPECT_EQ(grid->mapToItem(list, QPointF(0, 0)).x(), 12);
    EXPECT_EQ(list->width() - grid->width(), 12 + 16);
    // Both conditions are needed: more than 20 visible results prove that the list has grown, and
    // a position beyond 300 leaves a way long enough to glide back over.
    window.WheelUntil(list, 10, [&] { return tab->VisibleCount() > 20 && list->property("contentY").toReal() > 300; });
    // The list must be at rest before its position is taken as the start of the glide, and before
    // the stepped driver takes over, since from then on animations move only by Step.
    WaitUntil([&] { return !list->property("moving").toBool(); });
    const qreal scrolled = list->property("contentY").toReal();

    // The animations advance a frame at a time here, as on an idle machine, where a loaded one may draw a whole glide
    // in one frame.
    SteppedAnimations frames;
    viewModel->SetSearchText(u"film"_s);
    // The count falls back with the change of text itself: the timers have not advanced, so no
    // search for "film" has started yet.
    EXPECT_EQ(tab->VisibleCount(), 20);
    QList<qreal> positions;
    // Each round draws one frame and notes where the list stands, until it is exactly at the top.
    // A jump would leave only the starting position and 0 in the list, so one value strictly
    // between them proves the glide.
    WaitUntil([&] {
        frames.Step();
        positions.append(list->property("contentY").toReal());
        return positions.last() == 0;
    });
    EXPECT_TRUE(std::ranges::any_of(positions, [&](qreal y) { return y > 0 && y < scrolled; }))
        << "the list jumped to the top rather than gliding there";
}

TEST_P(SearchPageWindowTest, TheButtonBesideTheInputScansOnlyWhereTheElementOffersIt) {
    element->boxSupportForBarcode = false;
    const auto viewModel = Open();
    // No icon and nothing to tap: a tap on the blank place never opens the camera.
    EXPECT_FALSE(window.IsShown("secondaryButton"));
    EXPECT_FALSE(viewModel->SearchRightButton()->CanExecute());

    // With text in the input the same button clears it, whether or not the element offers
    // scanning.
    viewModel->SetSearchText(u"fil"_s);
    window.Settle();
    int cleared = 0;
    QObject::connect(viewModel.get(), &SearchPageViewModel::clickedOnSearchRightButton, [&] { ++cleared; });
    window.Click("secondaryButton");
    EXPECT_EQ(viewModel->SearchText(), QString());
    // One tap gives one signal. Once the text is gone the button disappears again, as this element
    // has no scanner to fall back on.
    EXPECT_EQ(cleared, 1);
    EXPECT_FALSE(window.IsShown("secondaryButton"));
}

TEST_P(SearchPageWindowTest, TheFocusedInputReplacesTheCurrentEditButNeverShowsTheToolbar) {
    const auto viewModel = Open();
    window.Click("searchInput");
    // The view model itself is the edit that the service holds, not an object beside it.
    const std::shared_ptr<IEditWithToolbarSupport> input = viewModel;
    EXPECT_EQ(Service::EditService->CurrentEdit(), input);
    EXPECT_FALSE(Service::EditService->IsToolbarVisible());
    EXPECT_FALSE(Service::EditService->IsClearButtonVisible());

    // Leaving the page lets go of it.
    Await(view->NotifyGetHiddenAsync(true));
    EXPECT_EQ(Service::EditService->CurrentEdit(), nullptr);
}

TEST_P(SearchPageWindowTest, ClosingCancelsAPendingStartAndBeingCoveredDoesNot) {
    const LogCapture log;
    const auto viewModel = Open(u"fil"_s);
    // The argument tells the two cases apart: false for a page that is only covered, true for one
    // that is left. The start that was pending for "fil" survives the first and goes ahead after
    // 700 ms.
    Await(view->NotifyGetHiddenAsync(false));
    timers.Advance(700ms);
    ASSERT_EQ(manager->searches.size(), 1u);
    EXPECT_EQ(manager->searches[0].Term.Term, u"fil"_s);
    manager->Answer(0, {});

    // Shown again, the page arms a new cancellation, and the log can tell who cancels it.
    view->NotifyGetVisible();
    const auto lines = [&](const QString& text) { return log.Messages().filter(text).size(); };
    // One registration comes from opening the page and one from showing it again.
    EXPECT_EQ(lines(u"identifier: 'SearchViewPageModel' was registered"_s), 2) << log.Text();
    viewModel->SetSearchText(u"film"_s);
    Await(view->NotifyGetHiddenAsync(true));
    // Only the hiding with true has cancelled anything; the earlier one with false would have made
    // this 2.
    EXPECT_EQ(lines(u"identifier: 'SearchViewPageModel' was cancelled."_s), 1) << log.Text();
    EXPECT_TRUE(log.Contains(LogLevel::Trace, u"Cancellation triggered: "_s)) << log.Text();
    // The full pause passes after the page has closed, and the count stays at the one search for
    // "fil": "film" is never searched.
    timers.Advance(700ms);
    EXPECT_EQ(manager->searches.size(), 1u);
}

TEST_P(SearchPageWindowTest, AScannedCodeBecomesTheSearchAndACancelledScanChangesNothing) {
    repository.AddInstance<IBarcodeScannerProvider>(scanner);
    const auto viewModel = Open();
    // No code is queued yet, so this scan ends as a cancelled one: it is counted, but the text
    // stays empty and the button still scans on the next tap.
    window.Click("secondaryButton");
    EXPECT_EQ(scanner->Scans, 1);
    EXPECT_EQ(viewModel->SearchText(), QString());

    scanner->Codes = {u"4006381333931"_s};
    window.Click("secondaryButton");
    EXPECT_EQ(viewModel->SearchText(), u"4006381333931"_s);
    EXPECT_TRUE(viewModel->IsClearButton());
    // A scanned code goes through the same pause as typed text before it is searched.
    timers.Advance(700ms);
    ASSERT_EQ(manager->searches.size(), 1u);
    EXPECT_EQ(manager->searches[0].Term.Term, u"4006381333931"_s);

    // Results that could not all be shown say so, once.
    manager->Answer(0, {{u"A"_s, u"o1"_s, 1}}, true);
    WaitUntil([&] { return !viewModel->IsActivityIndicatorVisible(); });
    // The fixture has installed this fake as the view services; the cast gives access to the
    // snackbars it has recorded.
    const auto fake = std::dynamic_pointer_cast<FakeViewServices>(Service::ViewServices.Get());
    EXPECT_EQ(fake->Snackbars, QStringList{Texts::General(u"SearchPage_ErrorMessage"_s)});
}

TEST_P(SearchPageWindowTest, ScriptHandlersOverTheDatabaseFillTheCategoriesOfTypedText) {
    // "pum" matches all three names. The handlers put the two parts under A and the customer under
    // B, which gives the counts 2 and 1 checked below.
    TestData data;
    data.Insert({SampleRecord("Customer", "c1", {{"Name", "Pump House"}}),
                 SampleRecord("Part", "p1", {{"Name", "Pump seal"}}),
                 SampleRecord("Part", "p2", {{"Name", "Pump valve"}})});
    const auto search = std::make_shared<CustomizingSearchService>(data.Js.Engine());
    // The module has to be registered before the script loads, because its first line requires it.
    // The same service object then goes to the search manager, which finds the script's handlers
    // there.
    data.Js.Register(search);
    data.Js.Load(R"(
        const search = require('search/v1');
        const found = category => (context, hit) => [{category, relevance: 1,
            elementCreator: bo => ({type: 'searchResultElement', props: {id: bo.Name, heading: bo.Name}})}];
        search.registerSearch('Part', found('A'));
        search.registerSearch('Customer', found('B'));
    )");
    const auto viewModel =
        Open(std::nullopt, std::make_shared<SearchManager>(data.Manager(), data.Manager(), search, nullptr));

    window.Click("searchInput");
    window.Type(u"pum"_s);
    timers.Advance(700ms);
    WaitUntil([&] { return !viewModel->IsActivityIndicatorVisible(); });
    window.Settle();
    EXPECT_EQ(window.TextOf("summaryText"), ToBoxing(2) + u" orders"_s);
    // Tab 1 is category B, with the customer as its only result.
    viewModel->SetSelectedTabIndex(1);
    const auto customers = viewModel->SearchModel()->Tabs().at(1);
    ASSERT_EQ(customers->CustomModels().size(), 1);
    // The result loads its record and asks its handler's creator once its card is shown.
    WaitUntil([&] { return customers->CustomModels().at(0)->Model() != nullptr; });
    window.Settle();
    EXPECT_EQ(window.TextOf("heading"), "Pump House");
    // The card is also given the search text exactly as typed, in lower case although the name has
    // a capital.
    EXPECT_EQ(window.Property("heading", u"searchText"_s).toString(), "pum");
    SaveInBothThemes(u"script-results"_s);
}

// With an empty prefix the tests are named after the suite alone, and the lambda ends each name in
// Desktop or Phone rather than in a number.
INSTANTIATE_TEST_SUITE_P(, SearchPageWindowTest, ::testing::Values(FormFactor::Desktop, FormFactor::Phone),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "Phone" : "Desktop"; });

} // namespace
} // namespace Korvid
