/*
 * Reads typed values from snapshots, most of them built from JSON without a script engine. The
 * tests settle what a missing, null or ill-fitting member becomes for the different target types,
 * how GetProperties gathers its mismatches into one exception, and how layout data is read with
 * lenient defaults. The last case takes a snapshot from an engine, since JSON cannot express NaN
 * or Infinity.
 */
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/values/Json.h"
#include "scripting/objects/CachedJsObject.h"
#include "scripting/objects/JsObjectExtensions.h"
#include "scripting/objects/ToScript.h"
#include "support/core/ExpectThrows.h"
#include "support/logging/LogCapture.h"
#include "support/scripting/TestEngine.h"

namespace Korvid {
namespace {

JsSnapshot Props() {
    return CachedJsObject::FromMap(
        ParseJson(R"({"none": null, "flag": false, "n": 2.5, "text": "5", "numbers": [1, null], "mixed": [1, "a"]})")
            .AsMap());
}

TEST(TypedRead, KeepsUndefinedAndNullApartOnlyWhereAsked) {
    const JsSnapshot props = Props();
    for (const char* name : {"missing", "none"}) {
        EXPECT_TRUE(props->Get<QString>(name).isNull());
        EXPECT_FALSE(props->Get<std::optional<double>>(name));
        EXPECT_FALSE(props->Get<JsObjectPtr>(name));
        EXPECT_FALSE(props->Get<std::optional<QStringList>>(name));
        // A plain bool has no room for null, so null counts as not defined here, just like a
        // missing member.
        EXPECT_FALSE(props->Get<Undefinable<bool>>(name).IsDefined());
        EXPECT_TRUE(props->GetOr(name, true));
        // A bare double has no way to say nothing, so it throws where the optional above stays
        // empty.
        EXPECT_THROWS(props->Get<double>(name), ArgumentException, Format("Invalid type of '{}':", name));
    }
    // False is a given value and not a missing one, so the fallback of true is not used.
    EXPECT_FALSE(props->GetOr("flag", true));
    EXPECT_EQ(props->Get<std::vector<double>>("numbers"), (std::vector<double>{1, 0}));

    using Number = Undefinable<std::optional<double>>;
    // With an optional inside, the two cases come apart: missing is not defined, while null is
    // defined and holds nothing.
    EXPECT_THROWS(props->Get<Number>("missing").Value(), InvalidOperationException, "Value is not defined.");
    EXPECT_EQ(props->Get<Number>("none").Value(), std::nullopt);
    EXPECT_EQ(props->Get<Number>("n").Value(), 2.5);
    // The way back keeps the difference: not defined becomes undefined, empty becomes null.
    EXPECT_EQ(ToScript(std::vector<Number>{{}, Number(std::nullopt), Number(1.5)}), (ValueList{Value(), nullptr, 1.5}));
    EXPECT_EQ(Number().ToString(), "<undefined>(Nullable<Double>)");
    EXPECT_EQ(Number(std::nullopt).ToString(), "<undefinable>(Nullable<Double>)");
    EXPECT_EQ(Undefinable<QString>(u"a"_s).ToString(), "a<undefinable>(String)");
}

TEST(TypedRead, ReportsEveryMismatchAtOnce) {
    int count = 0;
    bool flag = true;
    Undefinable<std::optional<double>> amount;
    std::vector<std::optional<bool>> flags;
    EXPECT_THROWS(Props()->GetProperties("n", count, "flag", flag, "text", amount, "mixed", flags), ArgumentException,
                  "There were type mismatches getting properties:\n"
                  "Type mismatch of 'n': Value type 'Double' is not assignable to targetType:Int32\n"
                  "Type mismatch of 'text': Value type 'String' cannot be wrapped in "
                  "targetType:Undefinable<Nullable<Double>> (Type mismatch of 'text': Value type 'String' is not "
                  "assignable to targetType:Nullable<Double>)\n"
                  "Type mismatch of 'mixed': Array value type 'JsObject' cannot be converted to "
                  "targetType:Nullable`1[] or the source array contains values that are not of type Nullable<Boolean>");
    // The flag started as true, so the member that fits was written although the others failed. A
    // caller cannot count on untouched variables after the exception.
    EXPECT_FALSE(flag);
}

TEST(TypedRead, ReadsLayouts) {
    const LogCapture log;
    const auto read = [](const char* json) {
        return GetLayoutDataFromCustomizing(CachedJsObject::FromList(ParseJson(json).AsList())).ToString();
    };
    // Without any layout the three sizes fall back to column 1, position 1.
    EXPECT_EQ(GetLayoutDataFromCustomizing(nullptr), (Layout{{1, 1}, {1, 1}, {1, 1}}));
    // The third size is not given and takes over the second one.
    EXPECT_EQ(read("[[1, 1], [2, 5]]"), "S:col:1, pos:1, M:col:2, pos:5, L:col:2, pos:5");
    // A bare entry is the position in column 1. A number in a text is read, and a text that is no
    // number gives -1 without a log entry.
    EXPECT_EQ(read(R"([4, "1.5", "top"])"), "S:col:1, pos:4, M:col:1, pos:1.5, L:col:1, pos:-1");
    EXPECT_FALSE(log.Contains("Layout information could not be converted"));
    // The column 2.5 becomes 2 and the null position counts as 1, the missing position gives -1,
    // and 1e99 is no usable column, so that entry falls back and is logged.
    EXPECT_EQ(read("[[2.5, null], [1], [1e99, 1]]"), "S:col:2, pos:1, M:col:1, pos:-1, L:col:1, pos:-1");
    EXPECT_TRUE(log.Contains("Layout information could not be converted"));
    // What JSON makes null is no null, which would count as 1.
    const LogCapture refused;
    TestEngine js;
    EXPECT_EQ(GetLayoutDataFromCustomizing(js.Snapshot("[[NaN, 2], [1, Infinity], NaN]")).ToString(),
              "S:col:1, pos:-1, M:col:1, pos:-1, L:col:1, pos:-1");
    EXPECT_EQ(refused.Text().count(u"Layout information could not be converted"_s), 3);
    EXPECT_THROWS(read("[]"), JsApiInvalidUsageException, "at least have one");
    EXPECT_THROWS(read("[1, 2, 3, 4]"), JsApiInvalidUsageException, "more than three");
}

} // namespace
} // namespace Korvid
