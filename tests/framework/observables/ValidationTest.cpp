/*
 * Tests validation messages and the rules that produce them. A message has a severity and a text,
 * and a one-line form whose prefix tells the severity. Rules are attached to one property or a
 * pair, read the values through getters, and are evaluated when somebody asks for messages.
 * ErrorsChanged names the affected properties once a result that was read becomes outdated, and a
 * preview runs the rules with a candidate value in place of the stored one.
 */
#include "framework/observables/ObjectValidation.h"
#include "framework/observables/Observable.h"
#include "support/core/ExpectThrows.h"

namespace Quillmark {

// Has to stand in the namespace of ValidationMessage, because GoogleTest finds PrintTo by
// argument-dependent lookup.
void PrintTo(const ValidationMessage& message, std::ostream* out) {
    *out << int(message.Severity) << " \"" << message.Message.toStdString() << '"';
}

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ValidationSeverity;

TEST(ValidationMessage, ParsesAndWritesItsOneLineForm) {
    const std::pair<QString, ValidationMessage> cases[] = {
        {"(i) note", {Info, "note"}},    {"/!\\ careful", {Warning, "careful"}}, {"(X) ", {Error, ""}},
        {"(i)", {ImplicitError, "(i)"}}, {"(x) no", {ImplicitError, "(x) no"}},  {"", {}},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_EQ(ValidationMessage::Parse(text), message) << text.toStdString();
        EXPECT_EQ(message.ToString(), text);
    }
    EXPECT_THAT(ValidationMessage::ParseMultiple("(X) a\fb\f"),
                ElementsAre(ValidationMessage("a"), ValidationMessage(ImplicitError, "b"), ValidationMessage()));
    // The form feed separates messages, and white space around each part is trimmed before its
    // prefix is read.
    EXPECT_THAT(ValidationMessage::ParseMultiple(" (i) a \f\n/!\\ b\t"),
                ElementsAre(ValidationMessage(Info, "a"), ValidationMessage(Warning, "b")));
    EXPECT_THROWS(ValidationMessage(None, "a").ToString(), ArgumentOutOfRangeException, "severity");
}

TEST(ValidationMessage, FillsTheNumberedPlacesOfAFormat) {
    EXPECT_EQ(ValidationMessage("{0} of {1}", 3, u"ten"_s), ValidationMessage(Error, "3 of ten"));
    EXPECT_EQ(ValidationMessage(Warning, "{1} after {0}, {1}", 1.5, 2), ValidationMessage(Warning, "2 after 1.5, 2"));
    // Without arguments the text is not treated as a format, so braces stay as they are.
    EXPECT_EQ(ValidationMessage("{0} stays"), ValidationMessage(Error, "{0} stays"));
}

class ObjectValidationTest : public testing::Test {
protected:
    ObjectValidationTest() {
        validation_.AddValidationForProperty("From", [this] { return from_.Get(); })
            .AddValidation([this](int from) { return from >= minimum_.Get(); },
                           [](int from) { return ValidationMessage(Info, "{0} is early", from); })
            .AddValidation([](int) -> bool { throw Exception("broken"); }, [](int) { return "never"; })
            .AddValidation([](int) { return false; }, [](int) { return ValidationMessage(None, "never"); });
        validation_
            .AddValidationForProperties(
                "From", [this] { return from_.Get(); }, "To", [this] { return to_.Get(); })
            .AddValidation([](int from, int to) { return from <= to; }, [](int, int) { return "reversed"; });
    }

    Observable<int> from_{1}, to_{5}, minimum_;
    ObjectValidation validation_;
    QStringList changed_;
    // Declared after the validation and the list it fills, so it ends before either is destroyed.
    Subscription subscription_ = validation_.ErrorsChanged.Subscribe([this](const QString& name) { changed_ << name; });
};

TEST_F(ObjectValidationTest, ReportsMessagesInOrderAndAFlipOnlyAfterTheyWereRead) {
    EXPECT_FALSE(validation_.HasErrors("From"));

    // The first change breaks the pair rule and is announced for both names. Nobody reads the
    // result after that, so the next two changes are silent. The change of minimum_ concerns
    // another rule, which adds the last From.
    to_.Set(0);
    to_.Set(5);
    to_.Set(0);
    minimum_.Set(2);

    EXPECT_THAT(changed_, ElementsAre("From", "To", "From"));
    EXPECT_THAT(validation_.GetValidationMessages("From"),
                ElementsAre(ValidationMessage(Info, "1 is early"), ValidationMessage(ImplicitError, "reversed")));
    EXPECT_EQ(validation_.GetValidationMessages("To").size(), 1);
    EXPECT_FALSE(validation_.HasErrors(""));
}

TEST_F(ObjectValidationTest, ReportsANewTextOfAMessageThatWasRead) {
    minimum_.Set(2);
    EXPECT_THAT(validation_.GetErrors("From"), ElementsAre(QVariant::fromValue(ValidationMessage(Info, "1 is early"))));

    // The rule fails before and after, but its text changes from the 1 that was read to 0, and
    // that is announced. The step to -1 is silent because nothing was read in between.
    from_.Set(0);
    from_.Set(-1);
    EXPECT_THAT(changed_, ElementsAre("From"));
    EXPECT_EQ(validation_.GetValidationResults("From"), validation_.GetValidationResult("From"));
    EXPECT_THAT(validation_.GetValidationMessages("From"), ElementsAre(ValidationMessage(Info, "-1 is early")));
}

TEST_F(ObjectValidationTest, ForwardsAnAnnouncedValidationChangeAsAnErrorsChange) {
    validation_.ValidationChanged.Raise({"To"});
    EXPECT_THAT(changed_, ElementsAre("To"));
}

TEST_F(ObjectValidationTest, PreviewsAValueWithoutStoringIt) {
    EXPECT_THAT(validation_.PreviewErrors("From", "-3"), ElementsAre(ValidationMessage(Info, "-3 is early")));
    EXPECT_THAT(validation_.PreviewErrors("To", 0), ElementsAre(ValidationMessage(ImplicitError, "reversed")));
    // The pair rule does not take the text, although it reports the number 0. A rule over a single
    // property does convert text, as the preview of -3 shows, and skips text such as soon that is
    // no number.
    EXPECT_THAT(validation_.PreviewErrors("To", "0"), IsEmpty());
    EXPECT_THAT(validation_.PreviewErrors("From", "soon"), IsEmpty());
    EXPECT_FALSE(validation_.HasErrors("From"));
}

TEST(ObjectValidation, APreviewThatCannotReadTheOtherPropertyReportsWhy) {
    ObjectValidation validation;
    validation
        .AddValidationForProperties(
            "Start", [] { return 1; }, "End", []() -> int { throw Exception("(X) End is unreadable"); })
        .AddValidation([](int, int) { return true; }, [](int, int) { return ""; });
    validation.AddValidationForProperty("Start", [] { return 1; })
        .AddValidation([](int start) { return start < 0; },
                       [](int) { return ValidationMessage(ImplicitError, "(X) kept as given"); });

    EXPECT_THAT(validation.PreviewErrors("Start", 2),
                ElementsAre(ValidationMessage(Error, "End is unreadable"),
                            ValidationMessage(ImplicitError, "(X) kept as given")));
    // Here the message goes through its one-line form, so the (X) in its text is parsed into the
    // severity Error, while the preview hands out the object as the rule made it. The unreadable
    // End adds a message only in the preview.
    EXPECT_THAT(validation.GetValidationMessages("Start"), ElementsAre(ValidationMessage(Error, "kept as given")));
}

TEST(ObjectValidation, TheObjectAsAWholeHasErrorsOnlyFromRulesOverTheEmptyName) {
    ObjectValidation validation;
    Observable<bool> isComplete(true);
    validation.AddValidationForProperty("Name", [] { return QString(); })
        .AddValidation([](const QString& name) { return !name.isEmpty(); }, [](const QString&) { return "(X) Name"; });
    EXPECT_TRUE(validation.HasErrors("Name"));
    EXPECT_FALSE(validation.HasErrors());

    validation.AddValidationForProperty("", [&] { return isComplete.Get(); })
        .AddValidation([](bool complete) { return complete; }, [](bool) { return "/!\\ Incomplete"; });
    EXPECT_FALSE(validation.HasErrors());
    isComplete.Set(false);
    // The rule gives just a warning, and HasErrors counts that too.
    EXPECT_TRUE(validation.HasErrors());
}

} // namespace
} // namespace Quillmark
