/*
 * Creates info bar models from script props and checks which types are accepted, which rows reach
 * the left and right property, and what an update changes. InfoBar() hands the props and an
 * optional current model to the factory. Given the model of an earlier call, the factory updates
 * and returns that one, and a view model made from it before shows the new rows.
 */
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "framework/observables/Observe.h"
#include "ui/pages/segments/actions/SegmentExtrasTest.h"
#include "ui/pages/segments/infobar/InfoBarFactory.h"
#include "ui/pages/segments/infobar/InfoListViewModel.h"

namespace Korvid {
namespace {

class InfoBarModelTest : public SegmentExtrasTest {
protected:
    std::shared_ptr<IInfoBarModel> InfoBar(const QString& props, std::shared_ptr<IInfoBarModel> current = nullptr) {
        return InfoBarFactory::CreateOrUpdateInfoBarModel(js.Snapshot(props), std::move(current));
    }
};

TEST_F(InfoBarModelTest, OnlyTheKeywordListMakesAnInfoBar) {
    // The keyword is matched with its case: "List" is refused as input, although Type() answers
    // "List" for an accepted "list".
    for (const char* type : {"List", "LIST", "", "grid"}) {
        EXPECT_THROWS(InfoBar(Format("({{ type: '{}' }})", type)), JsApiInvalidUsageException,
                      "Not valid InfoBar type given.")
            << type;
    }
    EXPECT_THROWS(InfoBar("({ list: [] })"), JsApiInvalidUsageException, "Not valid InfoBar type given.");
    EXPECT_EQ(InfoBarFactory::CreateOrUpdateInfoBarModel(nullptr, nullptr), nullptr);
    EXPECT_EQ(InfoBarFactory::GetInfoBarViewModel(nullptr), nullptr);
    EXPECT_EQ(InfoBar("({ type: 'list' })")->Type(), "List");
}

TEST_F(InfoBarModelTest, ShowsTheFirstTwoRowsAndKeepsItsModelAcrossUpdates) {
    // The null entry takes no place: "Status", third in the list, becomes the right property, and
    // "Third" finds no room.
    const auto model = InfoBar(R"(({ type: 'list', list: [
        { id: 'total', caption: 'Total', value: '3 h', highlighted: true }, null,
        { caption: 'Status', value: 'Open' }, { caption: 'Third', value: 'hidden' }] }))");
    const auto viewModel = std::dynamic_pointer_cast<InfoListViewModel>(InfoBarFactory::GetInfoBarViewModel(model));
    ASSERT_NE(viewModel, nullptr);
    EXPECT_EQ(viewModel->Type(), "List");
    ASSERT_NE(viewModel->LeftProperty(), nullptr);
    EXPECT_EQ(viewModel->LeftProperty()->Caption(), "Total");
    EXPECT_EQ(viewModel->LeftProperty()->CaptionId(), "total.caption");
    EXPECT_TRUE(viewModel->LeftProperty()->IsHighlighted());
    EXPECT_EQ(viewModel->LeftProperty()->MaxLines(), 1);
    ASSERT_NE(viewModel->RightProperty(), nullptr);
    EXPECT_EQ(viewModel->RightProperty()->Value(), "Open");

    EXPECT_EQ(InfoBar("({ type: 'list', list: [{ caption: 'Only', value: '1' }] })", model), model);
    EXPECT_EQ(viewModel->LeftProperty()->Caption(), "Only");
    // A single row fills the left side, and the right one goes back to null.
    EXPECT_EQ(viewModel->RightProperty(), nullptr);

    // The same rows again change nothing.
    int changes = 0;
    const auto list = std::dynamic_pointer_cast<InfoListModel>(model);
    // Counts only from here on, and only while `watch` is in scope.
    const Subscription watch = Observe([&] { return list->PropertyList(); }, [&] { ++changes; });
    const auto left = viewModel->LeftProperty();
    InfoBar("({ type: 'list', list: [{ caption: 'Only', value: '1' }] })", model);
    EXPECT_EQ(changes, 0);
    // The same pointer, so equal rows did not even rebuild the property's view model.
    EXPECT_EQ(viewModel->LeftProperty(), left);

    // Props without a list empty the rows, which counts as one change.
    InfoBar("({ type: 'list' })", model);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(viewModel->LeftProperty(), nullptr);
}

} // namespace
} // namespace Korvid
