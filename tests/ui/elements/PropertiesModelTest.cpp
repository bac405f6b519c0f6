/*
 * Checks how a definition from a script becomes a PropertiesModel and what survives when the same
 * model is updated. Script text goes through a snapshot into CreateOrUpdate, and
 * PropertiesViewModel::Create puts a view-model on top, whose look, summary and last-row flag are
 * read back. Row view-models are compared by pointer, since an update has to reuse them. The last
 * test reaches the properties through an element that also has a title and an action.
 */
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "framework/observables/Observe.h"
#include "support/core/ExpectThrows.h"
#include "ui/elements/ElementsTest.h"
#include "ui/elements/base/ElementWithPropertiesViewModel.h"
#include "ui/elements/base/VirtualCustomElementModel.h"
#include "ui/elements/properties/PropertiesViewModel.h"

namespace Korvid {
namespace {

class PropertiesModelTest : public ElementsTest {
protected:
    // With no existing model a new one is made; with one given, that model is changed in place and
    // returned, so callers may ignore the result.
    std::shared_ptr<PropertiesModel> Properties(const QString& value,
                                                std::shared_ptr<PropertiesModel> existing = nullptr,
                                                const PropertiesModel::Defaults& defaults = {}) {
        return PropertiesModel::CreateOrUpdate(std::move(existing), Value(js.Snapshot(value)), defaults);
    }
};

TEST_F(PropertiesModelTest, TheTypeDecidesTheLinesAndTheLook) {
    const struct {
        const char* Type;
        int MaxLines;
        const char* TemplateKey;
    } cases[] = {
        {"list", PropertiesModel::Unlimited, "list"},
        {"tableList", PropertiesModel::Unlimited, "tableList"},
        {"inline", 1, "inline"},
        {"tableInline", 2, "tableInline"},
        // Has no look of its own.
        {"legacy", 1, "inline"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Type);
        // Format needs doubled braces for each literal brace, and the parentheses around the
        // object make the script read it as an expression, not as a block.
        const auto model =
            Properties(Format("({{ type: '{}', list: [{{ caption: 'Due', value: 'Today' }}] }})", each.Type));
        ASSERT_EQ(model->Properties().size(), 1);
        EXPECT_EQ(model->Properties()[0]->MaxLines(), each.MaxLines);
        EXPECT_EQ(PropertiesViewModel::Create(model)->TemplateKey(), each.TemplateKey);
    }
    // Type names are matched with their letter case, and an empty name gets no fallback, unlike
    // 'legacy' above. The third entry is the text 'undefined', since the format puts quotes around
    // it.
    for (const char* type : {"List", "", "undefined"}) {
        EXPECT_THROWS(Properties(Format("({{ type: '{}' }})", type)), JsApiInvalidUsageException,
                      "Not valid type for properties given.")
            << type;
    }
    EXPECT_EQ(PropertiesModel::CreateOrUpdate(nullptr, Value::Null(), {}), nullptr);
}

TEST_F(PropertiesModelTest, ReadsRowsSummaryAndTheOlderArrayForm) {
    const auto model = Properties(R"(({ type: 'list', listStyle: 'huge', summaryStyle: 'LARGE',
        list: [null, { caption: 'Site' }, { id: 'due', caption: 'Due', value: 'Today', highlighted: true }],
        summary: { caption: 'Total', value: '3 h' } }))");
    const auto rows = model->Properties();
    ASSERT_EQ(rows.size(), 2);
    // The null entry is dropped before rows are numbered: 'Site' stands at position 1 in the
    // script but gets property_0.
    EXPECT_EQ(rows[0]->Id(), "property_0");
    EXPECT_FALSE(rows[0]->IsHighlighted());
    EXPECT_TRUE(rows[0]->Actions().isEmpty());
    EXPECT_EQ(rows[1]->Id(), "due");
    EXPECT_TRUE(rows[1]->IsHighlighted());
    // An unknown list style is kept as written, whereas the summary style 'LARGE' is brought to
    // the form 'Large'.
    EXPECT_EQ(model->ListStyle(), "huge");
    EXPECT_EQ(model->SummaryStyle(), "Large");
    EXPECT_EQ(PropertiesViewModel::Create(model)->Summary()->Id(), "[-]");
    EXPECT_EQ(PropertiesViewModel::Create(model)->Summary()->ValueId(), "[-].value");

    // The array form keeps the same model, and takes what the element gives as defaults.
    const auto legacy = Properties("([{ caption: 'Pump' }])", model,
                                   {.MaxLines = 2, .Type = u"tableInline"_s, .ListStyle = u"medium"_s});
    EXPECT_EQ(legacy, model);
    EXPECT_EQ(legacy->Type(), "tableInline");
    EXPECT_EQ(legacy->Properties()[0]->MaxLines(), 2);
    const auto plain = Properties("([{ caption: 'Pump' }])");
    EXPECT_EQ(plain->Type(), "inline");
    EXPECT_EQ(plain->ListStyle(), "medium");
    EXPECT_EQ(plain->Summary(), nullptr);
}

TEST_F(PropertiesModelTest, AnUnchangedUpdateKeepsTheRowsAndTheLastRowFollowsTheList) {
    const QString three = "({ type: 'inline', list: [{ id: 'a' }, { id: 'b' }, { id: 'c' }] })";
    const auto model = Properties(three);
    const auto viewModel = PropertiesViewModel::Create(model);
    const auto rows = viewModel->Properties();
    int changes = 0;
    const Subscription watch = Observe([&] { return model->Properties(); }, [&] { ++changes; });
    // Sends equal content into the same model: observers must not hear of it, and the row
    // view-models stay the same objects.
    Properties(three, model);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(viewModel->Properties(), rows);
    EXPECT_TRUE(rows[2]->IsLastEntryInList());

    Properties("({ type: 'inline', list: [{ id: 'a' }, { id: 'b' }] })", model);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(viewModel->Properties()[1], rows[1]);
    // Row 'b' keeps its view-model from the longer list, so the flag has to be worked out again
    // when 'c' goes and cannot be fixed on creation.
    EXPECT_TRUE(rows[1]->IsLastEntryInList());
    EXPECT_FALSE(rows[0]->IsLastEntryInList());
}

} // namespace
} // namespace Korvid

namespace Korvid {
namespace {

// A bare element for the test: it passes its definition on and ignores the second argument.
class OrderCardModel : public ElementWithPropertiesModel {
public:
    void Update(const IJsObject& props, const IJsObject&) override { UpdateElementWithProperties(props); }
};

TEST_F(PropertiesModelTest, AnElementWithPropertiesKeepsItsRowsAndIsTappableOnlyWithAnAction) {
    const auto card = Make<OrderCardModel>();
    const JsSnapshot none = js.Snapshot("({})");
    card->Update(*js.Snapshot("({ title: 'Pump', compact: true, properties: [{ caption: 'Due' }] })"), *none);
    const auto properties = card->Properties();
    ASSERT_NE(properties, nullptr);
    EXPECT_EQ(properties->Properties()[0]->MaxLines(), 1);
    EXPECT_EQ(card->Title()->Caption(), "Pump");
    EXPECT_EQ(card->ActionAsync(), nullptr);

    card->Update(*js.Snapshot("({ title: 'Valve', properties: [{ caption: 'Due' }], actionAsync: () => {} })"), *none);
    EXPECT_EQ(card->Properties(), properties);
    // The rows keep the line limit of the definition that made them.
    EXPECT_EQ(properties->Properties()[0]->MaxLines(), 1);
    EXPECT_NE(card->ActionAsync(), nullptr);

    const auto viewModel =
        Make<ElementWithPropertiesViewModel>(std::make_shared<VirtualCustomElementModel>(u"pump"_s), card);
    // Create has to give back the same view-model for the same model, or these pointers would
    // differ.
    EXPECT_EQ(viewModel->Properties(), PropertiesViewModel::Create(properties));
    EXPECT_TRUE(viewModel->IsTappable());
}

} // namespace
} // namespace Korvid
