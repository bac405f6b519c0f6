/*
 * Checks how a script's list becomes a list of shared models: which entries are taken, which
 * models are reused and which lists are refused. Script text is turned into a snapshot and handed
 * to CheckAndReturn with a name for messages, the models of the last update and a factory for new
 * ones. A fake configuration switches the check for repeated ids.
 */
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

    // Declared before configurationService, whose initializer uses it; with the two swapped, the
    // service would be built from a pointer not yet set.
    std::shared_ptr<FakeApplicationConfiguration> configuration = [] {
        auto on = std::make_shared<FakeApplicationConfiguration>();
        on->VerifiesDuplicatedIds = true;
        return on;
    }();
    ScopedService configurationService{Service::ApplicationConfiguration, configuration};
};

TEST_F(JsListUtilsTest, RefusesSharedIdsOnlyWhileTheCheckIsOn) {
    // Positions count from 0 over the whole array: 'a' stands at 0 and 2, 'b' at 1 and 5. The two
    // entries without an id, at 3 and 4, are not duplicates of each other.
    const QString array = "[{ id: 'a' }, { id: 'b' }, { id: 'a' }, {}, {}, { id: 'b' }, { id: 'c' }]";
    EXPECT_THROWS(TagsOf(array), JsApiInvalidUsageException,
                  "Id duplicates were detected while creating models of type <TagModel>: \n"
                  "Id 'a' was found at elements' positions 0,2. \n"
                  "Id 'b' was found at elements' positions 1,5. \n");
    EXPECT_THROWS(PropertiesModel::CreateOrUpdate(nullptr, Value(js.Snapshot("[{ id: 'x' }, { id: 'x' }]")), {}),
                  JsApiInvalidUsageException,
                  "Id duplicates were detected while creating models of type <PropertyModel>: \n"
                  "Id 'x' was found at elements' positions 0,1. \n");

    // The service was given this same object, so the switch works without registering it again.
    configuration->VerifiesDuplicatedIds = false;
    EXPECT_EQ(TagsOf(array).size(), 7);
}

// Each list brings a new caption for the first tag before its fault.
TEST_F(JsListUtilsTest, AListThatFailsChangesNoCurrentModel) {
    const auto current = TagsOf(u"[{ id: 'a', caption: 'A' }, { id: 'b', caption: 'B' }]"_s);
    const auto update = [&](const QString& array) {
        return JsListUtils::CheckAndReturn<TagModel>(Value(js.Snapshot(array)), u"tags"_s, current,
                                                     [](const IJsObject& props) { return Make<TagModel>(props); });
    };
    const struct {
        const char* Fault;
        QString Array;
        QString Message;
    } refusals[] = {
        {"an entry that is no object", "[{ id: 'a', caption: 'A2' }, 7]", "tags[1]"},
        {"an entry that its model refuses", "[{ id: 'a', caption: 'A2' }, { id: 'b', actionAsync: 7 }]",
         "tags[1].actionAsync"},
        {"ids that repeat", "[{ id: 'a', caption: 'A2' }, { id: 'b', caption: 'B2' }, { id: 'a' }]", "Id 'a'"},
    };
    for (const auto& [fault, array, message] : refusals) {
        SCOPED_TRACE(fault);
        try {
            update(array);
            ADD_FAILURE() << "the list was taken";
        } catch (const Exception& refusal) {
            EXPECT_TRUE(refusal.Message().contains(message)) << refusal.Message().toStdString();
        }
        // The caption 'A2' belongs to a valid first entry, so it may be applied only once the
        // whole list has passed; writing entry by entry would leave 'A2' here.
        EXPECT_EQ(current[0]->Caption(), "A");
        EXPECT_EQ(current[1]->Caption(), "B");
    }

    // Null entries are left out, and the others keep their order and their models.
    const auto taken =
        update(u"[null, { id: 'b', caption: 'B2' }, undefined, { id: 'a', caption: 'A2' }, { id: 'c' }, null]"_s);
    ASSERT_EQ(taken.size(), 3);
    // Compares pointers: models are matched by id, not by position, so 'b' comes first in the
    // result and is still the second current model.
    EXPECT_EQ(taken[0], current[1]);
    EXPECT_EQ(taken[1], current[0]);
    EXPECT_EQ(taken[2]->Id(), "c");
    EXPECT_EQ(current[0]->Caption(), "A2");
    EXPECT_EQ(current[1]->Caption(), "B2");
}

} // namespace
} // namespace Korvid
