/*
 * Checks how the factory turns a keyword and its props into a model, and a slot with its model
 * into a view-model, with an error element wherever one of these steps finds nothing. The page
 * test runs a script bundle and takes each child through slot, update and view-model up to the
 * window. The other tests call the factory directly for exact keywords, translated texts, reuse of
 * view-models and a single element without a page. A slot must have been updated before its
 * view-model is asked for, since its model comes from the update.
 */
#include "support/culture/ScopedCulture.h"
#include "ui/elements/ElementsTest.h"
#include "ui/elements/error/ErrorElementViewModel.h"
#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {
namespace {

/// A model whose view-model nobody registered.
class UnshownElementModel : public ElementModelBase {
public:
    // Nothing is read here: only the class itself matters, as a type that has a keyword but no
    // view-model.
    void Update(const IJsObject&, const IJsObject&) override {}
};

REGISTER_ELEMENT_KEYWORD("unshownElement", [] { return Make<UnshownElementModel>(); });

// Gives null for a model of another class as well as for no model, so callers assert the result
// before they use it.
std::shared_ptr<ErrorElementModel> AsError(const std::shared_ptr<ElementModelBase>& model) {
    return std::dynamic_pointer_cast<ErrorElementModel>(model);
}

using UiFactoryTest = ElementsTest;

TEST_F(UiFactoryTest, ShowsAScriptsPageWithAnUnknownKeywordAndAFailedComponentBesideTheirSiblings) {
    JsObjectPtr page;
    // The bundle hands over its page by calling registerPage while it loads, so the module has to
    // be registered first. The callback keeps the generator in page for the call below.
    js.Register({.Name = "elements", .Methods = {{"registerPage", [&](JsObjectPtr generator) { page = generator; }}}});
    Await(js->LoadCodeFromFileAsync(BuildPath("tests/ui/elements/elements-bundle.js")));
    // The inner wait gives the page function's result, the outer one a snapshot of it, from which
    // the children are then read.
    const Value structure =
        Await(SnapshotAsync(Await(page->CallAsyncThisAsync({ValueMap{{"mapKeyword", "mapElement"}}}))));

    // As a page will: one slot per child, found by its id.
    QList<std::shared_ptr<ObservableObject>> viewModels;
    int order = 0;
    for (const Value& child : AsJsObject(structure)->GetOrEmpty("children")->ToArray()) {
        const JsObjectPtr element = AsJsObject(child);
        auto slot = Make<CustomElementModel>(element, CustomElementModel::IdOf(*element), order++, nullptr);
        Await(slot->UpdateIfNeededAsync());
        viewModels.append(factory->GetViewModel(slot));
    }
    ASSERT_EQ(viewModels.size(), 3);
    const auto ids = [&] {
        // The view-models have different classes behind one base, so the id is read as a Qt
        // property by its name.
        QStringList ids;
        for (const auto& viewModel : viewModels)
            ids.append(viewModel->property("Id").toString());
        return ids;
    }();
    // An element with an unknown keyword keeps that keyword in its id: mapElement:map names an
    // error view-model.
    EXPECT_EQ(ids, QStringList({"errorElement:customer", "mapElement:map", "errorElement:note"}));

    const auto failed = std::static_pointer_cast<ErrorElementViewModel>(viewModels[0]);
    EXPECT_EQ(failed->Title(), "An Error Occurred");
    EXPECT_EQ(failed->ErrorMessage(), "No customer has the id C-17.");
    EXPECT_TRUE(failed->Callstack().contains("Customer")) << failed->Callstack();
    const auto unknown = std::static_pointer_cast<ErrorElementViewModel>(viewModels[1]);
    EXPECT_EQ(unknown->Title(), "Unknown element type");
    EXPECT_EQ(unknown->Description(), "the element type 'mapElement' is not supported");
    EXPECT_EQ(unknown->ErrorMessage(), "");

    ShowElements(viewModels);
    // The error elements use the same object names for their texts, so each text is searched for
    // inside its own element.
    const auto textIn = [&](const QString& element, const QString& text) {
        return window.TextOf(window.Find(text, window.Find(element)));
    };
    EXPECT_EQ(textIn("errorElement:customer", "errorMessage"), "No customer has the id C-17.");
    EXPECT_EQ(textIn("mapElement:map", "errorTitle"), "Unknown element type");
    EXPECT_FALSE(window.IsShown("errorMessage", window.Find("mapElement:map")));
    EXPECT_EQ(textIn("errorElement:note", "errorMessage"), "The note was too long to show.");
    SaveInBothThemes("error-elements");
}

TEST_F(UiFactoryTest, MatchesKeywordsExactly) {
    const JsSnapshot none = js.Snapshot("({})");
    // No keyword gives no model at all, whereas a keyword that matches nothing gives an error
    // model that names it.
    EXPECT_EQ(factory->GetModel(QString(), *none, *none), nullptr);
    const auto wrongCase = AsError(factory->GetModel(u"ErrorElement"_s, *none, *none));
    ASSERT_NE(wrongCase, nullptr);
    EXPECT_EQ(wrongCase->Title(), "Unknown element type");
    EXPECT_EQ(wrongCase->Description(), "the element type 'ErrorElement' is not supported");
    {
        // The culture holds for this block only; the texts expected after it are English again.
        const ScopedCulture culture(u"de-DE"_s);
        const auto german = AsError(factory->GetModel(u"mapElement"_s, *none, *none));
        ASSERT_NE(german, nullptr);
        EXPECT_EQ(german->Title(), "Unbekannter Elementtyp");
        EXPECT_EQ(german->Description(), "der Elementtyp 'mapElement' wird nicht unterstützt");
    }

    // Props that the script leaves out fall back to the default title and description, and the
    // call stack to an empty text.
    const auto scripted =
        AsError(factory->GetModel(u"errorElement"_s, *js.Snapshot("({ errorMessage: 'late' })"), *none));
    ASSERT_NE(scripted, nullptr);
    EXPECT_EQ(scripted->Title(), "An Error Occurred");
    EXPECT_EQ(scripted->Description(), "We're sorry, but this didn't work");
    EXPECT_EQ(scripted->ErrorMessage(), "late");
    EXPECT_EQ(scripted->Callstack(), "");
}

TEST_F(UiFactoryTest, KeepsOneViewModelPerSlotAndModel) {
    const auto slot = SlotOf("({ type: 'errorElement', props: { errorMessage: 'a' } })");
    const auto first = factory->GetViewModel(slot);
    EXPECT_EQ(factory->GetViewModel(slot), first);
    // Leaving out the model means the slot's current one, so both calls reach the same view-model.
    // An explicit null model gives null.
    EXPECT_EQ(factory->GetViewModel(slot, slot->Model()), first);
    EXPECT_EQ(factory->GetViewModel(slot, nullptr), nullptr);

    // Another slot with the same model has a view-model of its own.
    const auto other = Make<CustomElementModel>(nullptr, u"other"_s, 0, nullptr);
    // The slot is part of the key because the view-model's id comes from it; one model in two
    // slots needs two view-models.
    EXPECT_NE(factory->GetViewModel(other, slot->Model()), first);

    // A new keyword gives a new model, and so a new view-model.
    Await(slot->UpdateAsync(js.Snapshot("({ type: 'unshownElement', props: {} })"), 0, nullptr));
    const auto unshown = std::dynamic_pointer_cast<ErrorElementViewModel>(factory->GetViewModel(slot));
    ASSERT_NE(unshown, nullptr);
    // The test still holds first, so its address cannot be used again and a different pointer
    // proves a new object.
    EXPECT_NE(unshown, first);
    EXPECT_EQ(unshown->Title(), "Unknown model type");
    // The model's type name is told with a dot instead of the C++ colons and without the unnamed
    // namespace that the class stands in.
    EXPECT_EQ(unshown->Description(), "the view model for model type 'Korvid.UnshownElementModel' was not found");
    // Keyed by the real slot, so its id is the slot's.
    EXPECT_EQ(unshown->Id(), "unshownElement:e");
}

TEST_F(UiFactoryTest, GivesAViewModelForOneElementOutsideAPage) {
    // No slot is made by the test here, so the id menu comes from the definition itself.
    const auto viewModel = std::dynamic_pointer_cast<ErrorElementViewModel>(
        Await(factory->GetViewModelAsync(js.Snapshot("({ type: 'errorElement', id: 'menu', props: {} })"))));
    ASSERT_NE(viewModel, nullptr);
    EXPECT_EQ(viewModel->Id(), "errorElement:menu");
}

} // namespace
} // namespace Korvid
