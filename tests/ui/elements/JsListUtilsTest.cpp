#include "ui/controls/js_lists/JsListUtils.h"

#include "foundation/device/IApplicationConfiguration.h"
#include "support/core/ExpectThrows.h"
#include "ui/controls/tags/TagModel.h"
#include "ui/elements/ElementsTest.h"
#include "ui/elements/properties/PropertiesModel.h"

namespace Korvid {
namespace {

class DuplicateCheck : public IApplicationConfiguration {
public:
    bool IsQuickActionBarEnabled() const override { return false; }
    bool IsFloatingActionButtonEnabled() const override { return false; }
    void SetActionBarBehavior(QuickActionBarBehavior) override {}
    bool IsVerifyDuplicatedIdsSettingEnabled() const override { return isOn; }
    void SetVerifyDuplicatedIdsSetting(bool value) override { isOn = value; }

    bool isOn = true;
};

class JsListUtilsTest : public ElementsTest {
protected:
    std::vector<std::shared_ptr<TagModel>> TagsOf(const QString& array) {
        return JsListUtils::CheckAndReturn<TagModel>(Value(js.Snapshot(array)), {},
                                                     [](const IJsObject& props) { return Make<TagModel>(props); });
    }

    std::shared_ptr<DuplicateCheck> configuration = std::make_shared<DuplicateCheck>();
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

    configuration->isOn = false;
    EXPECT_EQ(TagsOf(array).size(), 7);
}

} // namespace
} // namespace Korvid
