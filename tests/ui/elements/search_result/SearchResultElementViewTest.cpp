/*
 * Shows a search result card in a test window and checks its texts and bounds, once as desktop and
 * once as phone. Hit builds a slot from script props, Show puts its view model into the card, and
 * Update changes a slot whether or not it is shown. The QML root is built by the first Show of a
 * test and reused by the later ones, so anything a former hit left in the card would be noticed.
 * The steps of the test build on each other and have to stay in order.
 */
#include "support/core/Await.h"
#include "support/scripting/TestEngine.h"
#include "support/services/ScopedService.h"
#include "support/ui/TestWindow.h"
#include "ui/elements/base/CustomElementModel.h"
#include "ui/elements/factory/UiFactory.h"
#include "ui/elements/search_result/ICustomElementSearchResult.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

// A slot that also answers a fixed search term, so that the card made from it has something to
// emphasise.
class TermSlot : public CustomElementModel, public ICustomElementSearchResult {
public:
    TermSlot(QString id, QString term)
        : CustomElementModel(nullptr, std::move(id), 0, nullptr), term_(std::move(term)) {}

    Korvid::SearchTerm SearchTerm() const override { return {.Term = term_}; }

private:
    QString term_;
};

/// One hit in its card, which the test may give another hit.
class SearchResultElementViewTest : public testing::TestWithParam<FormFactor> {
protected:
    SearchResultElementViewTest()
        : window(GetParam() == FormFactor::Phone ? TestWindowOptions{.Size = {390, 300}, .Idiom = FormFactor::Phone}
                                                 : TestWindowOptions{.Size = {640, 300}}) {}

    // The term is "pump" for each hit, also for one whose texts do not contain it. The slot gets
    // its props before it is returned, so Show can be called with it at once.
    std::shared_ptr<CustomElementModel> Hit(const QString& id, const QString& props) {
        auto slot = Make<TermSlot>(id, u"pump"_s);
        Update(slot, props);
        return slot;
    }

    void Update(const std::shared_ptr<CustomElementModel>& slot, const QString& props) {
        // The parentheses make the script read the braces as an object and not as a block. The
        // update is awaited before the window settles, because bounds read earlier would be those
        // of the old content.
        Await(slot->UpdateAsync(js.Snapshot("({ type: 'searchResultElement', props: " + props + " })"), 0, nullptr));
        window.Settle();
    }

    void Show(const std::shared_ptr<CustomElementModel>& slot) {
        const auto viewModel = factory->GetViewModel(slot);
        // The QML side gets a bare pointer, so the shared pointer has to be held here for as long
        // as the card may refer to it.
        kept.push_back(viewModel);
        if (!root) {
            root = window.ShowQml(R"(
                import Tambrel.Elements
                Rectangle {
                    property var hit
                    color: Theme.Neutral_Intensity100
                    ElementContainer { objectName: "card"; x: 16; y: 16; width: parent.width - 32; viewModel: parent.hit }
                })",
                                  {{"hit", QVariant::fromValue(viewModel.get())}});
        } else {
            // Writing the property runs the binding "viewModel: parent.hit" again, so the same
            // container takes the new view model instead of a new card being built.
            root->setProperty("hit", QVariant::fromValue(viewModel.get()));
        }
        window.Settle();
    }

    void SaveInBothThemes(const QString& name) {
        window.SaveInBothThemes("elements/" + name + (GetParam() == FormFactor::Phone ? u"-phone"_s : u"-desktop"_s));
    }

    TestEngine js;
    const std::shared_ptr<UiFactory> factory = std::make_shared<UiFactory>();
    const ScopedService elements{Service::UiIntrinsicElementFactory, factory};
    // Declared before window and therefore destroyed after it: the scene never outlives the view
    // models it points to.
    std::vector<std::shared_ptr<ObservableObject>> kept;
    TestWindow window;
    // Null until the first Show, which is how Show knows whether it has to build the scene.
    QQuickItem* root = nullptr;
};

// The test derives its later props from this text with replace, which changes nothing when it
// finds no match. The single "tag:" and the exact spacing of the two details must therefore stay
// as the search strings below have them.
constexpr auto SealProps = R"({
    icon: { icon: 'Korvid.svg.icons.Phone.svg', colorStyle: 'accent1' },
    heading: 'Pump seal <b>x</b>', description: 'Spare part for the pump house in hall 3',
    details: [{ id: 'no', caption: 'No.', value: 'P-1001' }, { id: 'stock', caption: 'Stock', value: '12 pcs' }],
    tag: { id: 'urgent', caption: 'Urgent', value: 'today' } })";

TEST_P(SearchResultElementViewTest, AHitEmphasisesTheTermInPlainTextAndFollowsItsData) {
    const auto seal = Hit(u"seal"_s, QString::fromUtf8(SealProps));
    Show(seal);
    // Record data never becomes markup.
    EXPECT_EQ(window.TextOf("heading"), "Pump seal <b>x</b>");
    EXPECT_EQ(window.Property("heading", u"searchText"_s).toString(), "pump");
    EXPECT_EQ(window.Property("description", u"searchText"_s).toString(), "pump");
    EXPECT_FALSE(window.IsShown("quantity"));

    // A quantity that comes later shows in its box, and the heading gives way to it.
    QString withQuantity = QString::fromUtf8(SealProps);
    // Puts quantity and unit in front of the tag and leaves the rest of the props alone.
    withQuantity.replace(u"tag:"_s, u"quantity: '3', unit: 'pcs', tag:"_s);
    Update(seal, withQuantity);
    // Asserted, because the lines below use the parent of the quantity item.
    ASSERT_TRUE(window.IsShown("quantity"));
    // A zero-width no-break space stands between the blank and the unit, so a string that merely
    // looks the same would not match.
    EXPECT_EQ(window.TextOf("quantity"), u"3 \uFEFFpcs"_s);
    // The box is the parent of the quantity text. Equal edges pass, since a heading cut at the box
    // ends exactly where the box begins.
    EXPECT_LE(window.BoundsOf("heading").right(), window.BoundsOf(window.Find("quantity")->parentItem()).left());
    EXPECT_LT(window.BoundsOf("no").left(), window.BoundsOf("stock").left());
    SaveInBothThemes(u"search-result"_s);

    // Moved details move on screen.
    QString moved = withQuantity;
    moved.replace(
        u"{ id: 'no', caption: 'No.', value: 'P-1001' }, { id: 'stock', caption: 'Stock', value: '12 pcs' }"_s,
        u"{ id: 'stock', caption: 'Stock', value: '12 pcs' }, { id: 'no', caption: 'No.', value: 'P-1001' }"_s);
    Update(seal, moved);
    EXPECT_LT(window.BoundsOf("stock").left(), window.BoundsOf("no").left());
    // And a replaced one is replaced.
    QString replaced = moved;
    replaced.replace(u"{ id: 'stock', caption: 'Stock', value: '12 pcs' }"_s,
                     u"{ id: 'bin', caption: 'Bin', value: 'B-7' }"_s);
    Update(seal, replaced);
    EXPECT_FALSE(window.IsShown("stock"));
    EXPECT_LT(window.BoundsOf("bin").left(), window.BoundsOf("no").left());

    // The card given another hit shows that one, and nothing of the first.
    Show(Hit(u"valve"_s, u"{ heading: 'Valve', details: [{ id: 'size', caption: 'Size', value: 'DN 50' }] }"_s));
    EXPECT_EQ(window.TextOf("heading"), "Valve");
    // The valve has no quantity and no description, and its only detail has another id, so a name
    // found here would be left from the seal.
    EXPECT_FALSE(window.IsShown("quantity"));
    EXPECT_FALSE(window.IsShown("no"));
    EXPECT_FALSE(window.IsShown("description"));
    EXPECT_TRUE(window.IsShown("size"));

    // Without a description the details start beside the box, and one that would reach under it goes below it.
    Show(Hit(
        u"gasket"_s,
        u"{ heading: 'Gasket', quantity: '12', unit: 'pcs', details: [{ id: 'fits', caption: "
        u"'Fits', value: 'Pump house hall 3, pumps P-1001 to P-1040, the spare pump and the two pumps of the cooling circuit' }] }"_s));
    // The two checks belong together: the top shows that the detail is below the box, and the
    // right edge shows that it is long enough to have run under the box otherwise.
    const QRectF box = window.BoundsOf(window.Find("quantity")->parentItem());
    EXPECT_GE(window.BoundsOf("fits").top(), box.bottom());
    EXPECT_GT(window.BoundsOf("fits").right(), box.left());
    SaveInBothThemes(u"search-result-wide-detail"_s);
}

// Test names may hold only letters, digits and underscores, so each form gets a plain word.
INSTANTIATE_TEST_SUITE_P(, SearchResultElementViewTest, ::testing::Values(FormFactor::Desktop, FormFactor::Phone),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "Phone" : "Desktop"; });

} // namespace
} // namespace Korvid
