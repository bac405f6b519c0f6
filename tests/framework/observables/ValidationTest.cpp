#include "framework/observables/ObjectValidation.h"
#include "framework/observables/Observable.h"
#include "support/core/ExpectThrows.h"

namespace Quillmark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ValidationSeverity;

TEST(ValidationMessage, ParsesAndWritesItsOneLineForm) {
    const std::pair<QString, ValidationMessage> cases[] = {
        {"(i) note", {"note", Info}},    {"/!\\ careful", {"careful", Warning}}, {"(X) ", {"", Error}},
        {"(i)", {"(i)", ImplicitError}}, {"(x) no", {"(x) no", ImplicitError}},  {"", {"", ImplicitError}},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_EQ(ValidationMessage::Parse(text), message) << text.toStdString();
        EXPECT_EQ(message.ToString(), text);
    }
    EXPECT_THAT(ValidationMessage::ParseMultiple("(X) a\fb\f"),
                ElementsAre(ValidationMessage{"a"}, ValidationMessage{"b", ImplicitError},
                            ValidationMessage{"", ImplicitError}));
    EXPECT_THROWS((ValidationMessage{"a", None}).ToString(), ArgumentException, "severity");
}

class ObjectValidationTest : public testing::Test {
protected:
    ObjectValidationTest() {
        validation_.AddValidationForProperty("From", [this] { return from_.Get(); })
            .AddValidation([this](int from) { return from >= minimum_.Get(); },
                           [](int from) { return Format("(i) {} is early", from); })
            .AddValidation([](int) -> bool { throw Exception("broken"); }, [](int) { return "never"; })
            .AddValidation([](int) { return false; }, [](int) { return ValidationMessage{"never", None}; });
        validation_
            .AddValidationForProperties(
                "From", [this] { return from_.Get(); }, "To", [this] { return to_.Get(); })
            .AddValidation([](int from, int to) { return from <= to; }, [](int, int) { return "reversed"; });
    }

    Observable<int> from_{1}, to_{5}, minimum_;
    ObjectValidation validation_;
    QStringList changed_;
    Subscription subscription_ = validation_.ErrorsChanged.Subscribe([this](const QString& name) { changed_ << name; });
};

TEST_F(ObjectValidationTest, ReportsMessagesInOrderAndAFlipOnlyAfterTheyWereRead) {
    EXPECT_FALSE(validation_.HasErrors("From"));

    to_.Set(0);
    to_.Set(5);
    to_.Set(0);
    minimum_.Set(2);

    EXPECT_THAT(changed_, ElementsAre("From", "To", "From"));
    EXPECT_THAT(validation_.GetValidationMessages("From"),
                ElementsAre(ValidationMessage{"1 is early", Info}, ValidationMessage{"reversed", ImplicitError}));
    EXPECT_EQ(validation_.GetValidationMessages("To").size(), 1);
    EXPECT_FALSE(validation_.HasErrors(""));
}

TEST_F(ObjectValidationTest, PreviewsAValueWithoutStoringIt) {
    EXPECT_THAT(validation_.PreviewErrors("From", "-3"), ElementsAre(ValidationMessage{"-3 is early", Info}));
    EXPECT_THAT(validation_.PreviewErrors("To", 0), ElementsAre(ValidationMessage{"reversed", ImplicitError}));
    EXPECT_THAT(validation_.PreviewErrors("To", "0"), IsEmpty());
    EXPECT_THAT(validation_.PreviewErrors("From", "soon"), IsEmpty());
    EXPECT_FALSE(validation_.HasErrors("From"));
}

} // namespace
} // namespace Quillmark
