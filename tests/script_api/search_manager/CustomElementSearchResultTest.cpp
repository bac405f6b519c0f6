/*
 * Drives a search result slot through its lazy build, with fakes for loading business objects and
 * for making models. A build goes from the slot to the fake loader, then to a script creator whose
 * answer names a type and props, and last to the fake factory. Loads and creator calls are both
 * counted, so a shared build can be told from a repeated one. `Hold` lets a test stop a load,
 * change the slot's content and only then let the load end.
 */
#include "script_api/search_manager/CustomElementSearchResult.h"

#include "framework/observables/Observe.h"
#include "script_api/search_manager/IElementModelFactory.h"
#include "script_api/search_manager/ISearchManager.h"
#include "support/scripting/TestEngine.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

/// Stands in for an element's model: what it was made of and how often it took new props.
class FakeElement final : public ObservableObject, public IUpdateableModel {
public:
    FakeElement(QString type, QString text) : Type(std::move(type)), Text(std::move(text)) {}

    void Update(JsObjectPtr props) override {
        Text = props->GetProperty("id").StringOr();
        ++Updates;
    }

    QString Type;
    QString Text;
    int Updates = 0;
};

class FakeElements final : public IElementModelFactory {
public:
    // Takes whatever type it is given and keeps its spelling, so a type that is refused has to be
    // refused before the factory is asked.
    std::shared_ptr<ObservableObject> GetModel(QString type, JsObjectPtr props) override {
        return Make<FakeElement>(type, props ? props->GetProperty("id").StringOr() : QString());
    }

    std::shared_ptr<ObservableObject> GetErrorElementModel(std::exception_ptr error) override {
        return Make<FakeElement>(u"error"_s, MessageOf(error));
    }
};

/// Loads the business objects that a test put in, and counts the loads. A load that starts while `Hold` is set
/// ends when the test completes it.
class FakeSearchManager final : public ISearchManager {
public:
    Task<> SearchAsync(SearchTerm, ResultsAction, CancellationToken) override { co_return; }

    Task<LoadedBusinessObjects> GetBusinessObjectAsync(QString, QStringList uids, CancellationToken) override {
        ++Loads;
        // The exchange empties `Hold` before the wait, so it stops one load only: another that
        // starts in the meantime runs straight through. `Loads` is already raised by then, which
        // tells a test that the held load has begun.
        if (const std::optional<TaskCompletionSource<>> held = std::exchange(Hold, std::nullopt))
            co_await held->GetTask();
        // The lookup comes after the wait, so an object removed while the load was held is missing
        // from the answer. An unknown uid is left out without an error.
        LoadedBusinessObjects found;
        for (const QString& uid : uids)
            if (Objects.contains(uid))
                found.push_back({uid, Objects[uid]});
        co_return found;
    }

    QMap<QString, JsObjectPtr> Objects;
    int Loads = 0;
    std::optional<TaskCompletionSource<>> Hold;
};

/// The creators answer with the type that the script's global `type` names, and count their calls.
class CustomElementSearchResultTest : public testing::Test {
protected:
    CustomElementSearchResultTest() {
        // Creators 0 and 3 work and differ in their text; 1 and 2 cannot be called. `type` is read
        // when a creator runs, so a test can change it between two builds.
        js.Load(R"(
            var type = 'searchContactElement', calls = 0;
            var creators = [o => { ++calls; return {type, props: {id: 'contact ' + o.Name}}; }, null, 'no function',
                            o => { ++calls; return {type, props: {id: 'person ' + o.Name}}; }];
        )");
        searchManager->Objects["e1"] = js.Live("({Name: 'Pump'})");
        searchManager->Objects["e2"] = js.Live("({Name: 'Valve'})");
    }

    // Awaits only the initialisation, which must not load anything yet. The relevance of 2 comes
    // back as the slot's sort order.
    std::shared_ptr<CustomElementSearchResult> Result(const QString& uid, int creator = 0) {
        const SearchResult found{.ElementCreatorArray = js.Snapshot("creators"),
                                 .ElementCreatorsIndex = creator,
                                 .BusinessObjectType = "Equipment",
                                 .BusinessObjectUid = uid,
                                 .Category = "Equipment",
                                 .Relevance = 2};
        auto slot = Make<CustomElementSearchResult>(SearchTerm{.Term = "pump"}, found, elements);
        Await(slot->InitAsync(searchManager));
        return slot;
    }

    static std::shared_ptr<FakeElement> ModelOf(CustomElementSearchResult& slot) {
        return std::dynamic_pointer_cast<FakeElement>(Await(slot.GetModelAsync()));
    }

    TestEngine js;
    const std::shared_ptr<FakeElements> elements = std::make_shared<FakeElements>();
    const std::shared_ptr<FakeSearchManager> searchManager = std::make_shared<FakeSearchManager>();
};

TEST_F(CustomElementSearchResultTest, BuildsOnceWhenFirstAskedForAndNeverForAResultThatIsNotShown) {
    const auto unseen = Result("e1");
    const auto slot = Result("e1");
    RunQueuedWork();
    EXPECT_EQ(searchManager->Loads, 0);
    EXPECT_EQ(slot->SortOrder(), 2);

    // Both are asked before either is awaited, so the second has to share the build of the first:
    // one load, one creator call, one model.
    auto first = slot->GetModelAsync();
    auto second = slot->GetModelAsync();
    EXPECT_EQ(Await(std::move(first)), Await(std::move(second)));
    EXPECT_EQ(searchManager->Loads, 1);
    EXPECT_EQ(js.Eval("calls"), Value(1));
    EXPECT_EQ(slot->ElementType(), "searchContactElement");
    EXPECT_EQ(slot->Id(), "contact Pump");
    EXPECT_EQ(slot->Model(), Await(slot->GetModelAsync()));
}

TEST_F(CustomElementSearchResultTest, KeepsAModelOfTheSameTypeAndReplacesOneOfAnother) {
    const auto slot = Result("e1");
    const auto contact = ModelOf(*slot);
    EXPECT_EQ(contact->Type, "searchContactElement");

    // Another result in the same slot: the same type updates the model in place.
    Await(slot->ReplaceContentWithAsync(Result("e2")));
    EXPECT_EQ(ModelOf(*slot), contact);
    EXPECT_EQ(contact->Updates, 1);
    EXPECT_EQ(contact->Text, "contact Valve");
    EXPECT_EQ(slot->Id(), "contact Valve");
    EXPECT_EQ(slot->BusinessObjectUid(), "e2");

    // The content stays e2, but its creator now answers with another type, so the model cannot be
    // kept. The capitals show that case does not matter for accepting a type and that the factory
    // gets it unchanged.
    js.Load("type = 'SEARCHRESULTELEMENT'");
    Await(slot->UpdateAsync(3));
    const auto result = ModelOf(*slot);
    EXPECT_NE(result, contact);
    EXPECT_EQ(result->Type, "SEARCHRESULTELEMENT");
    EXPECT_EQ(slot->SortOrder(), 3);
}

TEST_F(CustomElementSearchResultTest, ABuildOfTheSlotsOldContentThatEndsLateShowsNothing) {
    // The old content fails to load once it is superseded: its error must not show either.
    for (const bool oldContentGone : {false, true}) {
        const auto slot = Result("e1");
        TaskCompletionSource<> oldLoad;
        // Copies of a completion source share their state, so completing `oldLoad` later releases
        // the load that waits on this copy.
        searchManager->Hold = oldLoad;
        auto askedEarly = slot->GetModelAsync();
        RunQueuedWork();
        ASSERT_EQ(searchManager->Loads, 1);

        std::vector<QString> shown;
        const Subscription ids = Observe([&] { return slot->Id(); }, [&](const QString& id) { shown.push_back(id); });
        const Subscription models = Observe([&] { return slot->CurrentModel(); },
                                            [&](const auto& model) {
                                                const auto element = std::dynamic_pointer_cast<FakeElement>(model);
                                                shown.push_back(element->Type + ": " + element->Text);
                                            });
        auto replaced = slot->ReplaceContentWithAsync(Result("e2", 3));
        // With e1 removed before the release, the old load ends with an empty answer, which for
        // current content would give the error element.
        if (oldContentGone)
            searchManager->Objects.remove("e1");
        oldLoad.SetCompleted();
        Await(std::move(replaced));
        const auto model = ModelOf(*slot);
        EXPECT_EQ(Await(std::move(askedEarly)), model);

        // One change of the id, then one of the model. A trace of e1 would add an entry such as
        // 'contact Pump' or one that starts with 'error: '.
        EXPECT_EQ(shown, (std::vector<QString>{"person Valve", "searchContactElement: person Valve"}))
            << oldContentGone;
        EXPECT_EQ(model->Type, "searchContactElement");
        EXPECT_EQ(model->Text, "person Valve");
        // No update and a single creator call show that the model was made fresh for e2: creator 0
        // never ran for e1, although its load did end.
        EXPECT_EQ(model->Updates, 0);
        EXPECT_EQ(js.Eval("calls"), Value(1));
        // Both passes share one fixture, so the counters and the removed object are put back for
        // the next pass.
        js.Load("calls = 0");
        searchManager->Objects["e1"] = js.Live("({Name: 'Pump'})");
        searchManager->Loads = 0;
    }
}

TEST_F(CustomElementSearchResultTest, AModelAskedForWhileTheContentChangesIsThatOfTheNewestContent) {
    const auto slot = Result("e1");
    const auto contact = ModelOf(*slot);
    TaskCompletionSource<> load;
    searchManager->Hold = load;
    auto superseded = slot->ReplaceContentWithAsync(Result("e2"));
    RunQueuedWork();
    ASSERT_EQ(searchManager->Loads, 2);

    auto asked = slot->GetModelAsync();
    // The other type forces a new model. With the old one the slot would update `contact` in
    // place, and comparing the pointers would prove nothing.
    js.Load("type = 'searchResultElement'");
    auto newest = slot->ReplaceContentWithAsync(Result("e1", 3));
    load.SetCompleted();
    Await(std::move(superseded));
    Await(std::move(newest));
    const auto model = std::dynamic_pointer_cast<FakeElement>(Await(std::move(asked)));
    ASSERT_NE(model.get(), contact.get()) << model->Text;
    EXPECT_EQ(model->Type, "searchResultElement");
    EXPECT_EQ(model->Text, "person Pump");
    EXPECT_EQ(slot->Model(), model);
}

TEST_F(CustomElementSearchResultTest, AFailedBuildShowsTheErrorElement) {
    struct Case {
        const char* Uid;
        int Creator;
        const char* Type;
        const char* Error;
    };
    // The creators array has four entries: index 1 is null, 2 is a text and 7 lies past the end,
    // all with the same error. No object is stored under 'gone', so its load comes back empty.
    for (const Case& failure : {
             Case{"e1", 0, "editElement", "only searchResultElement is supported"},
             Case{"e1", 1, "searchResultElement", "Element Creator is invalid"},
             Case{"e1", 2, "searchResultElement", "Element Creator is invalid"},
             Case{"e1", 7, "searchResultElement", "Element Creator is invalid"},
             Case{"gone", 0, "searchResultElement", "There is no Equipment with the uid 'gone' any more."},
         }) {
        js.Load(Format("type = '{}'", failure.Type));
        // The failure arrives as a model with the message as its text. If the await threw instead,
        // the test would fail here.
        const auto model = ModelOf(*Result(failure.Uid, failure.Creator));
        EXPECT_EQ(model->Type, "error") << failure.Error;
        EXPECT_EQ(model->Text, failure.Error);
    }
}

TEST_F(CustomElementSearchResultTest, APlaceholderAnswersAtOnceWithItsModel) {
    const auto empty = Make<CustomElementSearchResult>("Orders", 5);
    EXPECT_EQ(Await(empty->GetModelAsync()), nullptr);

    const auto model = Make<FakeElement>("searchResultElement", "Nothing found");
    const auto placeholder = CustomElementSearchResult::GetEmptySearchResult("Orders", model, 1, "nothingFound");
    EXPECT_EQ(Await(placeholder->GetModelAsync()), model);
    EXPECT_EQ(placeholder->Model(), model);
    EXPECT_EQ(placeholder->ElementType(), "searchResultElement");
    EXPECT_EQ(placeholder->Id(), "nothingFound");
    // The update leaves a placeholder as it is: its sort order stays 1 and does not become 9.
    Await(placeholder->UpdateAsync(9));
    EXPECT_EQ(placeholder->SortOrder(), 1);
    EXPECT_THROW(placeholder->SetIsSelected(true), NotSupportedException);
}

} // namespace
} // namespace Korvid
