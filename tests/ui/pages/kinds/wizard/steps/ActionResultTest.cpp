/*
 * Checks both directions between wizard steps and scripts: a script's answer is read into an
 * action result, and step records are written out as the array that scripts receive. Maps wrapped
 * as script objects play the answers, and the records are compared as JSON text.
 */
#include "ui/pages/kinds/wizard/steps/ActionResult.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "scripting/objects/CachedJsObject.h"
#include "support/core/ExpectThrows.h"
#include "ui/pages/kinds/wizard/steps/WizardPageData.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

TEST(ActionResultTest, ReadsTheScriptsAnswerInAnyLetterCase) {
    struct Case {
        ValueMap Answer;
        ActionValidityResult Result;
        QString Message;
    };
    const Case cases[] = {
        {{{"result", "INVALID"}, {"message", "Add a part first"}},
         ActionValidityResult::Invalid,
         u"Add a part first"_s},
        {{{"result", "Invalid"}}, ActionValidityResult::Invalid, u""_s},
        {{{"result", "valid"}, {"message", nullptr}}, ActionValidityResult::Valid, u""_s},
    };
    for (const Case& c : cases) {
        const ActionResult result = ActionResult::FromScript(CachedJsObject::FromMap(c.Answer).get());
        EXPECT_EQ(result.Result(), c.Result) << Value(c.Answer).ToString().toStdString();
        EXPECT_EQ(result.Message(), c.Message);
        // A null QString compares equal to an empty one, so the check above would pass for either.
        // This one requires a missing or null message to come out as empty text that is not null.
        EXPECT_FALSE(result.Message().isNull());
    }
    EXPECT_TRUE(ActionResult::FromScript(nullptr).IsValid()) << "no answer lets the wizard go on";
}

TEST(ActionResultTest, RefusesAnAnswerThatIsNeitherValidNorInvalid) {
    EXPECT_THROWS(ActionResult::FromScript(CachedJsObject::FromMap({{"result", "ok"}}).get()),
                  JsApiInvalidUsageException, u"must be 'valid' or 'invalid', not 'ok'"_s);
    // An answer object without a result is refused and quoted as empty text; only the absence of
    // any answer counts as valid.
    EXPECT_THROWS(ActionResult::FromScript(CachedJsObject::FromMap({{"message", "no result"}}).get()),
                  JsApiInvalidUsageException, u"not ''"_s);
}

TEST(WizardPageDataTest, GivesScriptsRecordsInStepOrder) {
    const WizardPageDataList data = {
        {.Id = u"checks"_s, .CurrentValues = {{"pressure", 4}}, .OriginalValues = {{"pressure", nullptr}}},
        {.Id = QString()},
    };
    const Value array = ToScriptArray(data);
    ASSERT_EQ(array.AsList().size(), 2);
    // Comparing the text also fixes the order of the keys, and shows that a null original value
    // stays in the record as null.
    EXPECT_EQ(array.AsList()[0].ToString(),
              R"({"id":"checks","currentValues":{"pressure":4},"originalValues":{"pressure":null}})");
    EXPECT_EQ(array.AsList()[1]["id"], Value(u""_s)) << "a step without id is the empty text for scripts";
}

} // namespace
} // namespace Korvid
