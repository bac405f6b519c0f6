/*
 * Checks a hit in the search results: which of its parts survive an update, how its icon is
 * chosen, what a tap does and which term is emphasised. Hits are built in a slot that knows the
 * searched term, and updated through the same slot to see whether the model and its details stay
 * the same objects. Taps are counted in a script variable, and failures are read from the fake
 * navigation and the log.
 */
#include "support/logging/LogCapture.h"
#include "support/navigation/FakeNavigation.h"
#include "ui/elements/ElementsTest.h"
#include "ui/elements/search_result/ICustomElementSearchResult.h"
#include "ui/elements/search_result/SearchResultElementViewModel.h"
#include "ui/theme/icons/IconUtils.h"

namespace Korvid {
namespace {

/// The slot of a hit, as the search page gives it: it knows the term.
class HitSlot : public CustomElementModel, public ICustomElementSearchResult {
    // Gives the class the accessors Searched() and SetSearched() used below.
    STORED_VALUE(QString, Searched)

public:
    explicit HitSlot(QString term) : CustomElementModel(nullptr, u"hit"_s, 0, nullptr) { SetSearched(std::move(term)); }

    // The return type needs its namespace, because inside the class the name SearchTerm means this
    // method.
    Korvid::SearchTerm SearchTerm() const override { return {.Term = Searched()}; }
};

using Model = SearchResultElementModel;

class SearchResultElementTest : public ElementsTest {
protected:
    SearchResultElementTest() { js.Load(u"var taps = 0;"_s); }

    static QString Definition(const QString& props) {
        return "({ type: 'searchResultElement', props: " + props + " })";
    }

    // Makes the slot by hand, since the one from SlotOf() carries no term. The id is fixed to
    // 'hit', which is why the window tests click on 'container_searchResultElement:hit'.
    std::shared_ptr<HitSlot> Hit(const QString& props, const QString& term = u"pump"_s) {
        auto slot = Make<HitSlot>(term);
        Await(slot->UpdateAsync(js.Snapshot(Definition(props)), 0, nullptr));
        return slot;
    }

    void Update(const std::shared_ptr<CustomElementModel>& slot, const QString& props) {
        Await(slot->UpdateAsync(js.Snapshot(Definition(props)), 0, nullptr));
    }

    static std::shared_ptr<Model> ModelOf(const std::shared_ptr<CustomElementModel>& slot) {
        return std::dynamic_pointer_cast<Model>(slot->Model());
    }

    std::shared_ptr<SearchResultElementViewModel> ViewModelOf(const std::shared_ptr<CustomElementModel>& slot) {
        return std::dynamic_pointer_cast<SearchResultElementViewModel>(factory->GetViewModel(slot));
    }

    // Marks a tag with 'tag:', so that the lists below show the kind of each entry as well as its
    // place.
    static QStringList IdsOf(const CaptionValueModels& details) {
        QStringList ids;
        for (const auto& detail : details)
            ids.append((std::dynamic_pointer_cast<Model::TagCaptionValueModel>(detail) ? u"tag:"_s : QString()) +
                       detail->Id());
        return ids;
    }

    int Taps() { return js.Eval(u"taps"_s).AsInt32(); }

    std::shared_ptr<FakeNavigation> navigation = std::make_shared<FakeNavigation>();
    ScopedService navigationService{Service::Navigation, navigation};
};

TEST_F(SearchResultElementTest, DetailsAndTheTagKeepTheirModelsWhileTheirIdsStay) {
    const auto slot = Hit(u"{ details: [{ id: 'a', caption: 'No.' }, { id: 'b', caption: 'Due' }], "
                          "tag: { id: 't', caption: 'Urgent' } }"_s);
    const auto model = ModelOf(slot);
    ASSERT_TRUE(model);
    // A copy of the list, not a reference, so it still holds the models of the first definition
    // after the update.
    const CaptionValueModels first = model->Details();
    EXPECT_EQ(IdsOf(first), QStringList({"a", "b", "tag:t"}));

    // Swaps the two details and changes the captions of 'a' and of the tag, but keeps all three
    // ids.
    Update(slot, u"{ details: [{ id: 'b', caption: 'Due' }, { id: 'a', caption: 'Order' }], "
                 "tag: { id: 't', caption: 'Late' } }"_s);
    ASSERT_EQ(ModelOf(slot), model);
    const CaptionValueModels moved = model->Details();
    EXPECT_EQ(IdsOf(moved), QStringList({"b", "a", "tag:t"}));
    // Models are matched by id and not by position: 'b' was at 1 and is now at 0, still the same
    // object.
    EXPECT_EQ(moved[0], first[1]);
    EXPECT_EQ(moved[1], first[0]);
    EXPECT_EQ(moved[2], first[2]);
    // The kept model takes over the new text, 'Order' instead of 'No.'.
    EXPECT_EQ(moved[1]->Caption(), "Order");
    EXPECT_EQ(moved[2]->Caption(), "Late");

    // Applied to one slot in turn, so each case also has to remove what the one before it left:
    // the tag goes in the first, detail 'a' in the second. Leaving details out clears them just as
    // an empty list does.
    const struct {
        const char* Props;
        QStringList Ids;
    } cases[] = {
        {"{ details: [{ id: 'a' }] }", {"a"}},
        {"{ tag: { id: 't' } }", {"tag:t"}},
        {"{ details: [] }", {}},
        {"{}", {}},
    };
    for (const auto& c : cases) {
        Update(slot, QString::fromUtf8(c.Props));
        EXPECT_EQ(IdsOf(model->Details()), c.Ids) << c.Props;
    }
}

TEST_F(SearchResultElementTest, AnIconIsAStockKeyOrAnImageAndWithoutAKnownColourStyleIsNeutral) {
    // The slot accepts the unknown style 'sparkling' and keeps the icon; just the colour falls
    // back to neutral.
    const auto slot = Hit(u"{ icon: { icon: 'Korvid.svg.icons.Phone.svg', colorStyle: 'sparkling' } }"_s);
    const auto icon = ModelOf(slot)->Icon();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->ColorStyle(), ColorStyle::Neutral);
    Update(slot, u"{ icon: { icon: 'Korvid.svg.icons.Phone.svg', colorStyle: 'brand' } }"_s);
    // The icon model is updated in place, so the pointer from the first definition shows the new
    // colour: 'brand' becomes Primary.
    EXPECT_EQ(ModelOf(slot)->Icon(), icon);
    EXPECT_EQ(icon->ColorStyle(), ColorStyle::Primary);
    // A name that is no stock key is passed on unchanged.
    EXPECT_EQ(ViewModelOf(slot)->IconSource(), "Korvid.svg.icons.Phone.svg");
    // A script's stock key shows the stock picture.
    Update(slot, u"{ icon: { icon: 'stock-Tool' } }"_s);
    EXPECT_EQ(ViewModelOf(slot)->IconSource(), IconUtils::GetIcon(u"stock-Tool"_s));
    Update(slot, u"{}"_s);
    EXPECT_EQ(ModelOf(slot)->Icon(), nullptr);
    EXPECT_FALSE(ViewModelOf(slot)->HasIcon());
}

TEST_F(SearchResultElementTest, ATapRunsTheActionAndAFailureShowsTheErrorPage) {
    LogCapture log(LogLevel::Error);
    // The first tap counts to 1 and succeeds, the second counts to 2 and throws.
    const auto slot =
        Hit(u"{ heading: 'Pump', actionAsync: async () => { if (++taps > 1) throw new Error('gone') } }"_s);
    ShowElements({ViewModelOf(slot)});
    window.Click("container_searchResultElement:hit");
    WaitUntil([&] { return Taps() == 1; });
    EXPECT_TRUE(navigation->Navigations.isEmpty());

    window.Click("container_searchResultElement:hit");
    WaitUntil([&] { return navigation->Navigations.size() == 1; });
    EXPECT_EQ(navigation->Navigations[0].Action(), NavigationPageType::ErrorPage);
    // Exactly one record, so the failure is not logged again on its way to the error page.
    EXPECT_EQ(log.Messages(LogLevel::Fatal).filter(u"Exception (handled)"_s).size(), 1) << log.Text();

    // A definition that drops the action leaves none.
    Update(slot, u"{ heading: 'Pump' }"_s);
    // The missing command is what makes the hit untappable; a view would otherwise offer a tap
    // without effect.
    EXPECT_EQ(ViewModelOf(slot)->TapCommand(), nullptr);
    EXPECT_FALSE(ViewModelOf(slot)->IsTappable());
}

TEST_F(SearchResultElementTest, OutsideASearchNothingIsEmphasised) {
    // A slot from SlotOf() does not tell a searched term, so the view model has none to emphasise.
    const auto slot = SlotOf(Definition(u"{ heading: 'Pump' }"_s), u"plain"_s);
    EXPECT_EQ(std::dynamic_pointer_cast<SearchResultElementViewModel>(factory->GetViewModel(slot))->SearchedTerm(),
              QString());
    // The term is passed on as typed, 'pum', and not completed to the word it matches in the
    // heading.
    EXPECT_EQ(ViewModelOf(Hit(u"{ heading: 'Pump' }"_s, u"pum"_s))->SearchedTerm(), "pum");
}

} // namespace
} // namespace Korvid
