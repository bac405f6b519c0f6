/*
 * Builds text edits from script object literals and checks what the model makes of them: the
 * character limit and its counter, the keyboard, the form in which an empty text is committed, and
 * what a later definition may change. TextEditOf applies the props through the same Update that
 * stands for a later render, so a definition is refused by an exception out of that call. The
 * tests then assign or type a text and read the model back, or ask the script what its callback
 * was given.
 */
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "scripting/errors/ScriptOptionException.h"
#include "support/core/ExpectThrows.h"
#include "ui/edits/input/TextEditTest.h"
#include "ui/edits/text/TextEditViewModels.h"
#include "ui/elements/base/VirtualCustomElementModel.h"

namespace Korvid {
namespace {

using TextEditModelTest = TextEditTest;

// Either option gives the counter its maximum, but a text is judged by maximumNumberOfChars alone:
// six characters under charMaxLength: 5 show 6/5 and stay valid. With both given the counter shows
// maximumNumberOfChars, hence 9/8 and not 9/5.
TEST_F(TextEditModelTest, OnlyMaximumNumberOfCharsMakesALongerTextInvalid) {
    struct Case {
        QString props;
        QString text;
        bool valid;
        QString counter;
    };
    const QList<Case> cases{
        {u"maximumNumberOfChars: 5"_s, u"12345"_s, true, u"5/5"_s},
        {u"maximumNumberOfChars: 5"_s, u"123456"_s, false, u"6/5"_s},
        {u"charMaxLength: 5"_s, u"123456"_s, true, u"6/5"_s},
        {u"charMaxLength: 5, maximumNumberOfChars: 8"_s, u"123456789"_s, false, u"9/8"_s},
        // Halves go to the even neighbour.
        {u"maximumNumberOfChars: 2.5"_s, u"123"_s, false, u"3/2"_s},
        {u"maximumNumberOfChars: 0.6"_s, u"1"_s, true, u"1/1"_s},
        {u"maximumNumberOfChars: 5, readOnly: true"_s, u"123456"_s, true, u""_s},
        {u""_s, u"123456"_s, true, u""_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.props.toStdString());
        const auto edit = TextEditOf(u"({ "_s + c.props + u" })"_s);
        // The view model is made before the text arrives, so its counter has to reflect a later
        // change of the model.
        const auto viewModel = Make<TextEditViewModel>(Make<VirtualCustomElementModel>(u"note"_s), edit);
        Await(edit->AssignNewTextAsync(c.text));
        EXPECT_EQ(edit->IsValid(), c.valid);
        EXPECT_EQ(edit->Text(), c.text) << "the limit never cuts the text";
        EXPECT_EQ(viewModel->CurrentCharCounterText(), c.counter);
        if (!c.valid)
            EXPECT_EQ(viewModel->CurrentAssistiveText(), u"Maximum number of characters exceeded"_s);
    }
}

// The limit is rounded before it is checked: 0.4 becomes 0 and is refused, while 0.6 becomes 1 and
// is accepted in the test above.
TEST_F(TextEditModelTest, RefusesAMaximumBelowOne) {
    for (const QString& max : {u"0"_s, u"0.4"_s})
        EXPECT_THROWS(TextEditOf(u"({ maximumNumberOfChars: "_s + max + u" })"_s), JsApiInvalidUsageException,
                      "maximumNumberOfChars can not be less than 1");
    // Beyond 32 bits either maximum is refused by its name, for the element's card to say which.
    EXPECT_THROWS(TextEditOf(u"({ maximumNumberOfChars: 1e10 })"_s), ScriptOptionException,
                  "The option 'maximumNumberOfChars' must be a number of characters, at most 2147483647; it is "
                  "10000000000.");
    EXPECT_THROWS(TextEditOf(u"({ charMaxLength: -(2 ** 53) })"_s), ScriptOptionException,
                  "The option 'charMaxLength' must be a number of characters, at most 2147483647; it is "
                  "-9007199254740992.");
}

// Case counts, and an unknown name such as 'phone' falls back to the default keyboard without an
// error.
TEST_F(TextEditModelTest, TakesTheKeyboardByItsExactName) {
    const QList<std::pair<QString, Qt::InputMethodHints>> cases{
        {u"'email'"_s, Qt::ImhEmailCharactersOnly},
        {u"'telephone'"_s, Qt::ImhDialableCharactersOnly},
        {u"'url'"_s, Qt::ImhUrlCharactersOnly},
        {u"'numeric'"_s, Qt::ImhFormattedNumbersOnly},
        {u"'text'"_s, Qt::ImhNone},
        {u"'Email'"_s, KeyboardTypes::DefaultKeyboard()},
        {u"'phone'"_s, KeyboardTypes::DefaultKeyboard()},
        {u"undefined"_s, KeyboardTypes::DefaultKeyboard()},
    };
    // Each keyword brings its own quotes, so that undefined reaches the model as the value and not
    // as a text.
    for (const auto& [keyword, keyboard] : cases)
        EXPECT_EQ(TextEditOf(u"({ keyboardType: "_s + keyword + u" })"_s)->KeyboardType(), keyboard) << keyword;
}

TEST_F(TextEditModelTest, AnEmptyTextIsNullOnlyWhereNullIsAllowed) {
    const auto nullable = TextEditOf(u"({ value: 'Elm', isNullAllowed: true, valueCommitted: record })"_s);
    const auto plain = TextEditOf(u"({ value: 'Elm', valueCommitted: record })"_s);
    // The order of this list is the order of the commits: committed[0] comes from the nullable
    // edit, committed[1] from the plain one.
    for (const auto& edit : {nullable, plain}) {
        Focus(edit);
        Type(edit, u""_s);
        edit->DoneButtonClicked();
    }
    WaitUntil([&] { return Committed().size() == 2; });
    // Compared with === inside the script, where null and an empty text can't be confused.
    EXPECT_EQ(js.Eval(u"committed[0][0] === null && committed[1][0] === ''"_s), Value(true));
}

TEST_F(TextEditModelTest, OnlyTheFirstDefinitionGivesTheValue) {
    const auto edit = TextEditOf(u"({ value: 'Oak' })"_s);
    EXPECT_EQ(edit->Text(), u"Oak"_s);
    // The second value is ignored, so a render can't overwrite what the edit holds, while the
    // scanner of the same definition is taken over.
    Update(*edit, u"({ value: 'Elm', barcodeScanner: { barcodeFormats: ['QR_CODE'] } })"_s);
    EXPECT_EQ(edit->Text(), u"Oak"_s);
    EXPECT_TRUE(edit->UseBarcodeScanner());
    const auto config = edit->BarcodeConfig();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->BarcodeFormats(), QList<CodeFormat>({CodeFormat::QR_CODE}));
    // A definition without a scanner hides the button and keeps what the last one asked of a scan.
    Update(*edit, u"({})"_s);
    EXPECT_FALSE(edit->UseBarcodeScanner());
    EXPECT_EQ(edit->BarcodeConfig(), config);
}

} // namespace
} // namespace Korvid
