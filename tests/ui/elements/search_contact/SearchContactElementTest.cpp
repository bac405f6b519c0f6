/*
 * Checks the contact card of a search: tapping it, failing on a tap, and updating it. Definitions
 * are put together as script text, and a slot turns them into a model from which the factory makes
 * the view model. Taps are counted in a script variable, while the fake navigation shows whether
 * an error page was opened. The window test runs once per window form; the update test needs no
 * window.
 */
#include "support/logging/LogCapture.h"
#include "support/navigation/FakeNavigation.h"
#include "ui/elements/FieldElementsTest.h"
#include "ui/elements/search_contact/SearchContactElementViewModel.h"

namespace Korvid {
namespace {

class SearchContactElementTest : public ElementsTest {
protected:
    explicit SearchContactElementTest(const TestWindowOptions& options = {}) : ElementsTest(options) {
        js.Load(u"var taps = 0;"_s);
    }

    // The parentheses make the script engine read the outer braces as an object literal and not as
    // a block.
    static QString Definition(const QString& props) {
        return "({ type: 'searchContactElement', props: " + props + " })";
    }

    // Waits for the update, so the model can be checked on the next line.
    void Update(const std::shared_ptr<CustomElementModel>& slot, const QString& props) {
        Await(slot->UpdateAsync(js.Snapshot(Definition(props)), 0, nullptr));
    }

    // Null when the slot holds a model of another type.
    static std::shared_ptr<SearchContactElementModel> ModelOf(const std::shared_ptr<CustomElementModel>& slot) {
        return std::dynamic_pointer_cast<SearchContactElementModel>(slot->Model());
    }

    int Taps() { return js.Eval(u"taps"_s).AsInt32(); }

    std::shared_ptr<FakeNavigation> navigation = std::make_shared<FakeNavigation>();
    ScopedService navigationService{Service::Navigation, navigation};
};

/// The card on a desktop and on a phone.
class SearchContactElementWindowTest : public SearchContactElementTest, public testing::WithParamInterface<WindowForm> {
protected:
    SearchContactElementWindowTest() : SearchContactElementTest(GetParam().Window) {}
};

TEST_P(SearchContactElementWindowTest, ATapOnTheContactRunsTheActionOnce) {
    // Set up before the first tap, so that the single record expected at the end covers both taps.
    LogCapture log(LogLevel::Error);
    // The action raises the count before it compares: the first tap makes it 1 and succeeds, the
    // second makes it 2 and throws.
    const auto slot =
        SlotOf(Definition(u"{ id: 'c42', avatar: 'Ada Lovelace', caption: 'Ada Lovelace', "
                          "description: 'Pump House Ltd.', subDescription: '+44 20 7946 0958', "
                          "actionAsync: async () => { if (++taps > 1) throw new Error('no contact') } }"_s),
               u"c42"_s);
    ShowElements({factory->GetViewModel(slot)});
    SaveInBothThemes(u"search-contact-"_s + GetParam().Name);
    window.Device().SetTheme(Theme::Light);

    window.Click(window.Find(u"caption"_s, window.Find(u"container_searchContactElement:c42"_s)));
    // Waits for at least one run, not exactly one, so that a tap handled twice fails on the
    // comparison below and not by running out of time.
    WaitUntil([&] { return Taps() >= 1; });
    window.Settle();
    EXPECT_EQ(Taps(), 1);
    EXPECT_TRUE(navigation->Navigations.isEmpty());

    // A failure is logged once and shown on the error page.
    window.Click("avatar");
    WaitUntil([&] { return navigation->Navigations.size() == 1; });
    EXPECT_EQ(Taps(), 2);
    EXPECT_EQ(navigation->Navigations[0].Action(), NavigationPageType::ErrorPage);
    EXPECT_EQ(log.Messages(LogLevel::Fatal).filter(u"Exception (handled)"_s).size(), 1) << log.Text();
}

TEST_F(SearchContactElementTest, KeepsTheLastIdAndMakesANewEntryForEachUpdate) {
    const auto slot = SlotOf(Definition(u"{ caption: 'Ada' }"_s));
    const auto model = ModelOf(slot);
    ASSERT_TRUE(model);
    // The id of a model whose props have never named one.
    EXPECT_EQ(model->Id(), "SearchContactElement");
    EXPECT_EQ(model->ActionAsync(), nullptr);
    const auto viewModel = std::dynamic_pointer_cast<SearchContactElementViewModel>(factory->GetViewModel(slot));
    const auto firstEntry = viewModel->ContactEntryViewModel();

    Update(slot, u"{ id: 'c42', caption: 'Ada' }"_s);
    EXPECT_EQ(model->Id(), "c42");
    // An empty id counts like a missing one and leaves 'c42' in place.
    Update(slot, u"{ id: '', caption: 'Ada' }"_s);
    EXPECT_EQ(model->Id(), "c42");
    // The entry is replaced and not changed, so whoever shows it has to fetch it again from the
    // view model after an update.
    EXPECT_NE(viewModel->ContactEntryViewModel(), firstEntry);
    EXPECT_EQ(viewModel->ContactEntryViewModel()->Caption(), "Ada");
    EXPECT_FALSE(viewModel->NoPadding());
}

INSTANTIATE_TEST_SUITE_P(, SearchContactElementWindowTest, FieldForms, WindowFormName);

} // namespace
} // namespace Korvid
