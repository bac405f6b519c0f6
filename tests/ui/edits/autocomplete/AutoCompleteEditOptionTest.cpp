/*
 * Checks how a single suggestion is built, searched and handed to scripts, and how a list of
 * suggestions yields its matches. Options come from the C++ constructor or, through FromScript,
 * from a script object. ApplySearchString then leaves a match type and a search term on the
 * option, and the tests read both back. The last test calls static functions of
 * AutoCompleteEditModel, which get the list as an argument and need no edit.
 */
#include "support/logging/LogCapture.h"
#include "ui/edits/autocomplete/AutoCompleteEditModel.h"
#include "ui/edits/autocomplete/AutoCompleteEditTest.h"

namespace Korvid {
namespace {

using AutoCompleteEditOptionTest = AutoCompleteEditTest;

// Description and additional value hold words that the caption lacks, so a hit tells which text
// was searched: "zinc" can come from the description alone, "bolt" from the additional values
// alone.
std::shared_ptr<AutoCompleteEditOption> Screw() {
    return Make<AutoCompleteEditOption>(u"p1"_s, u"S4"_s, u"Screw M4"_s, u"Zinc plated"_s, QStringList{u"bolt"_s},
                                        true);
}

TEST_F(AutoCompleteEditOptionTest, ScriptOptionsFallBackForTheirCaptionAndKeepOnlyTextsToSearch) {
    const LogCapture log;
    struct Case {
        QString script;
        QString caption;
        std::optional<QStringList> searchValues;
    };
    // The caption falls back to the value, then to the id, then to "[-]". A missing search list
    // stays nullopt, while [3], a list without a single text, becomes an empty list, so the two
    // stay distinguishable.
    const QList<Case> cases{
        {u"{ id: 'a', value: 'V' }"_s, u"V"_s, std::nullopt},
        {u"{ id: 'a' }"_s, u"a"_s, std::nullopt},
        {u"{}"_s, u"[-]"_s, std::nullopt},
        {u"{ caption: 'C', value: 'V', additionalSearchValues: ['x', 7, null, 'y'] }"_s, u"C"_s,
         QStringList{u"x"_s, u"y"_s}},
        {u"{ caption: 'C', additionalSearchValues: [3] }"_s, u"C"_s, QStringList{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script.toStdString());
        // The parentheses make the engine read the braces as an object; a bare brace at the start
        // of a script would open a block.
        const auto option = AutoCompleteEditOption::FromScript(*js.Snapshot(u"("_s + c.script + u")"_s));
        EXPECT_EQ(option->Caption(), c.caption);
        EXPECT_EQ(option->AdditionalSearchValues(), c.searchValues);
        EXPECT_TRUE(option->IsNativeOption());
    }
    // Stems from the second case, which has an id but neither a caption nor a value.
    EXPECT_TRUE(log.Contains(u"Caption and Value can not be both null! Id of the option: a"_s));
    // The line quotes an id of any length bounded.
    AutoCompleteEditOption::FromScript(*js.Snapshot(u"({ id: 'x'.repeat(100000) })"_s));
    EXPECT_LT(log.Text().size(), 2000);
}

TEST_F(AutoCompleteEditOptionTest, OnlyTheCaptionTrimsAndOnlyTheCaptionMatchesFully) {
    // "screw m4 " equals the caption only without its blank and counts as partial. "plated " keeps
    // its blank when held against "Zinc plated" and so finds nothing there.
    const QList<std::pair<QString, MatchType>> cases{
        {u"screw m4"_s, MatchType::FullMatch}, {u"SCREW M4"_s, MatchType::FullMatch},
        {u"screw"_s, MatchType::PartialMatch}, {u"screw m4 "_s, MatchType::PartialMatch},
        {u"zinc"_s, MatchType::PartialMatch},  {u"plated "_s, MatchType::NoMatch},
        {u"BOLT"_s, MatchType::PartialMatch},  {u"bolt "_s, MatchType::NoMatch},
        {u"nut"_s, MatchType::NoMatch},        {u" "_s, MatchType::PartialMatch},
    };
    const auto option = Screw();
    for (const auto& [text, match] : cases) {
        // One option serves the texts in turn, so a search has to overwrite the one before: "bolt
        // " comes after the hit for "BOLT" and must still end in NoMatch with an empty term.
        option->ApplySearchString(text);
        EXPECT_EQ(option->MatchType(), match) << text;
        EXPECT_EQ(option->SearchTerm(), match == MatchType::NoMatch ? u""_s : text) << text;
    }
    option->ResetSearchString();
    EXPECT_EQ(option->MatchType(), MatchType::NoMatch);
    EXPECT_EQ(option->SearchTerm(), u""_s);
}

TEST_F(AutoCompleteEditOptionTest, LettersAreComparedByTheirCapitalsInEveryLanguageAlike) {
    // A Turkish dotless i has the capital I, as the dotted one has: typing "yildiz" finds the customer Yıldız. Letters
    // keep their accents, and no letter becomes two.
    const QList<std::pair<QString, MatchType>> cases{
        {u"yildiz"_s, MatchType::PartialMatch},     {u"YILDIZ"_s, MatchType::PartialMatch},
        {u"ildi"_s, MatchType::PartialMatch},       {u"yildiz straße"_s, MatchType::FullMatch},
        {u"YILDIZ STRAßE"_s, MatchType::FullMatch}, {u"Yıldız Straße"_s, MatchType::FullMatch},
        {u"strasse"_s, MatchType::NoMatch},         {u"yildiz strase"_s, MatchType::NoMatch},
        {u"elçi"_s, MatchType::PartialMatch},       {u"elci"_s, MatchType::NoMatch},
    };
    const auto option =
        Make<AutoCompleteEditOption>(u"c1"_s, u"C1"_s, u"Yıldız Straße"_s, u"Elçi Han"_s, std::nullopt, true);
    for (const auto& [text, match] : cases) {
        option->ApplySearchString(text);
        EXPECT_EQ(option->MatchType(), match) << text;
    }
}

TEST_F(AutoCompleteEditOptionTest, ScriptsGetASelectedOptionWholeAndOtherValuesAsAValueAlone) {
    js.SetGlobal(u"option"_s, Screw()->ToScriptValue());
    js.SetGlobal(u"typed"_s, UserInputValue(u"Bolt"_s));
    // A null QString has to arrive as the script's null, not as an empty text.
    js.SetGlobal(u"none"_s, UserInputValue(QString()));
    EXPECT_EQ(js.Eval(u"JSON.stringify([option, typed, none])"_s).AsString(),
              uR"([{"id":"p1","caption":"Screw M4","value":"S4","description":"Zinc plated",)"
              uR"("additionalSearchValues":["bolt"]},{"value":"Bolt"},{"value":null}])"_s);
}

TEST_F(AutoCompleteEditOptionTest, AListHasAUniqueFullMatchOnlyWhenOneCaptionEqualsTheText) {
    const ObjectList<AutoCompleteEditOption> options{
        Make<AutoCompleteEditOption>(u"a"_s, u"1"_s, u"Screw"_s, QString(), std::nullopt, true),
        Make<AutoCompleteEditOption>(u"b"_s, u"2"_s, u"Nut"_s, QString(), std::nullopt, true),
        Make<AutoCompleteEditOption>(u"c"_s, u"3"_s, u"screw"_s, QString(), std::nullopt, true),
    };
    // "SCREW" equals two captions once case is ignored, so neither is the full match, yet both
    // remain among the matches.
    const auto [full, matches] = AutoCompleteEditModel::ComputeMatchesInList(options, u"SCREW"_s);
    EXPECT_EQ(full, nullptr);
    EXPECT_EQ(Captions(matches), (QStringList{u"Screw"_s, u"screw"_s}));
    EXPECT_EQ(AutoCompleteEditModel::ComputeMatchesInList(options, u"nut"_s).first, options[1]);
    // This lookup compares case as well: "Screw" finds the first option despite the "screw"
    // further on, and "nut" does not find "Nut".
    EXPECT_EQ(AutoCompleteEditModel::FindFullMatchOptionByCaption(u"Screw"_s, options), options[0]);
    EXPECT_EQ(AutoCompleteEditModel::FindFullMatchOptionByCaption(u"nut"_s, options), nullptr);
}

} // namespace
} // namespace Korvid
