#include "ui/controls/js_lists/JsListUtils.h"

#include "support/core/ExpectThrows.h"
#include "support/services/FakeApplicationConfiguration.h"
#include "ui/controls/tags/TagModel.h"
#include "ui/elements/ElementsTest.h"
#include "ui/elements/properties/PropertiesModel.h"

namespace Korvid {
namespace {

class JsListUtilsTest : public ElementsTest {
protected:
    std::vector<std::shared_ptr<TagModel>> TagsOf(const QString& array) {
        return JsListUtils::CheckAndReturn<TagModel>(Value(js.Snapshot(array)), u"tags"_s, {},
                                                     [](const IJsObject& props) { return Make<TagModel>(props); });
    }

    std::shared_ptr<FakeApplicationConfiguration> configuration = [] {
        auto on = std::make_shared<FakeApplicationConfiguration>();
        on->VerifiesDuplicatedIds = true;
        return on;
    }();
    ScopedService configurationService{Service::ApplicationConfiguration, configuration};
};

TEST_F(JsListUtilsTest, RefusesSharedIdsOnlyWhileTheCheckIsOn) {
    const QString array = "[{ id: 'a' }, { id: 'b' }, { id: 'a' }, {}, {}, { id: 'b' }, { id: 'c' }]";
    EXPECT_THROWS(TagsOf(array), JsApiInvalidUsageException,
                  "Id duplicates were detected while creating models of type <TagModel>: \n"
                  "Id 'a' was found at elements' positions 0,2. \n"
                  "Id 'b' was found at elements' positions 1,5. \n");
    EXPECT_THROWS(PropertiesModel::CreateOrUpdate(nullptr, Value(js.Snapshot("[{ id: 'x' }, { id: 'x' }]")), {}),
                  JsApiInvalidUsageException,
                  "Id duplicates were detected while creating models of type <PropertyModel>: \n"
                  "Id 'x' was found at elements' positions 0,1. \n");

    configuration->VerifiesDuplicatedIds = false;
    EXPECT_EQ(TagsOf(array).size(), 7);
}

} // namespace
} // namespace Korvid
