#include "ui/pages/footers/FooterFactory.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "support/scripting/TestEngine.h"
#include "ui/pages/footers/no_footer/NoFooterModel.h"
#include "ui/pages/footers/no_footer/NoFooterViewModel.h"
#include "ui/pages/footers/simple/SimpleFooterModel.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

class FooterFactoryTest : public testing::Test {
protected:
    std::shared_ptr<IPageFooterModel> Apply(const std::shared_ptr<IPageFooterModel>& current, const QString& footer) {
        return factory.CreateOrUpdatePageFooterModel(current, footer.isEmpty() ? nullptr : js.Snapshot(footer));
    }

    TestEngine js;
    FooterFactory factory;
};

TEST_F(FooterFactoryTest, APageWithoutAFooterKeepsItsEmptyFooterAndItsViewModel) {
    const auto first = Apply(nullptr, {});
    ASSERT_TRUE(std::dynamic_pointer_cast<INoFooterModel>(first));
    const auto viewModel = factory.GetViewModel(first);
    EXPECT_TRUE(std::dynamic_pointer_cast<NoFooterViewModel>(viewModel));
    EXPECT_NE(viewModel, NoFooterViewModel::Instance());

    EXPECT_EQ(Apply(first, {}), first);
    EXPECT_EQ(factory.GetViewModel(first), viewModel);
}

TEST_F(FooterFactoryTest, RefusesATypeThatIsNotExactlyAFooterKind) {
    const auto current = Apply(nullptr, {});
    for (const QString type : {"NavigationFooter", "", "actionfooter", "simple Footer"}) {
        try {
            Apply(current, "({ type: '" + type + "', primaryAction: {} })");
            ADD_FAILURE() << type.toStdString();
        } catch (const JsApiInvalidUsageException& error) {
            EXPECT_EQ(error.Message(), "Not valid footer type given.");
        }
    }
    EXPECT_THROW(Apply(current, "({ primaryAction: {} })"), JsApiInvalidUsageException);
}

TEST_F(FooterFactoryTest, AFooterOfTheSameKindIsUpdatedInPlaceAndOneOfAnotherKindReplacesIt) {
    const QString navigation = R"(({ type: 'navigationFooter', primaryAction: { caption: '%1' }, leftOuterAction: {},
        items: { type: 'detailedMenu', options: [] } }))";
    const auto first = Apply(nullptr, navigation.arg("Add"));
    const auto viewModel = factory.GetViewModel(first);
    EXPECT_EQ(Apply(first, navigation.arg("New")), first);
    EXPECT_EQ(factory.GetViewModel(first), viewModel);
    EXPECT_EQ(std::dynamic_pointer_cast<IPrimaryActionPageFooterModel>(first)->PrimaryButtonModel()->Caption(), "New");

    const auto simple = Apply(first, "({ type: 'simpleFooter', primaryAction: {} })");
    EXPECT_TRUE(std::dynamic_pointer_cast<ISimpleFooterModel>(simple));
    EXPECT_NE(factory.GetViewModel(simple), viewModel);
    EXPECT_TRUE(std::dynamic_pointer_cast<INoFooterModel>(Apply(simple, {})));
}

TEST_F(FooterFactoryTest, APageWithNoFooterViewModelGetsTheSharedEmptyOne) {
    EXPECT_EQ(factory.GetViewModel(nullptr), NoFooterViewModel::Instance());
}

} // namespace
} // namespace Korvid
