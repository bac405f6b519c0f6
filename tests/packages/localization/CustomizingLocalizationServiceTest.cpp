/*
 * Runs small scripts against CustomizingLocalizationService inside a TestEngine and compares what
 * they get back. The service reads the language and region from a CultureService that the fixture
 * fills before the module is loaded, so the answers follow those cultures and not the machine's
 * settings. Translations registered by a script go into the same I18n tables that hold the
 * platform's own texts, and registering them is reported through TranslationsChanged. Refused
 * arguments come back as error messages that name the argument and the function.
 */
#include "packages/localization/CustomizingLocalizationService.h"

#include "foundation/culture/CultureService.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/scripting/TestEngine.h"

namespace Korvid {
namespace {

// The subscription's callback uses the fixture's counter. As members are destroyed in reverse
// order, the engine and the subscription go before the counter and the culture service.
class CustomizingLocalizationServiceTest : public testing::Test {
protected:
    void SetUp() override {
        // Language and region differ on purpose: getLocale must answer from the first culture and
        // getRegion from the second, so mixing them up shows.
        cultures->SetCultures(Culture(QLocale(u"de_DE"_s)), Culture(QLocale(u"de_CH"_s)), u"de-DE"_s);
        // Subscribing after SetCultures keeps the set-up out of the count that a test waits for.
        subscription = cultures->TranslationsChanged.Subscribe([this] { ++notifications; });
        js.Register(std::make_shared<CustomizingLocalizationService>(cultures));
        js.Load("var localization = require('localization/v1');");
    }

    const std::shared_ptr<CultureService> cultures = std::make_shared<CultureService>();
    // Atomic, so that it can be raised on another thread than the one that polls it.
    std::atomic<int> notifications = 0;
    Subscription subscription;
    TestEngine js;
};

TEST_F(CustomizingLocalizationServiceTest, TellsTheScriptsTheUsersLanguageRegionAndDurationFormats) {
    EXPECT_EQ(js.Eval("localization.getLocale()"), "de-de");
    EXPECT_EQ(js.Eval("localization.getRegion()"), "de-ch");
    EXPECT_EQ(js.Eval("I18n.locale"), "de-DE");
    // Both module names must lead to the very same object, as === compares identity.
    EXPECT_EQ(js.Eval("require('@tambrel/mobile-api/api/localization/internal') === localization"), true);
    EXPECT_EQ(js.Eval("I18n.translations['de-DE'].__platformTranslations_DoNotOverwrite.duration.zero"),
              "%{hours}:%{minutes}");
    EXPECT_EQ(js.Eval("I18n.translations.en.__platformTranslations_DoNotOverwrite.duration.other"),
              CustomizingLocalizationService::DurationFormat(u"ApiDurationFormatWithDays"_s));
    // A count of 0 picks the "zero" form, "%{hours}:%{minutes}". With 3 and 5 that gives "3:5":
    // the numbers are not padded.
    EXPECT_EQ(js.Eval("localization.t('__platformTranslations_DoNotOverwrite.duration', { count: 0, hours: 3, "
                      "minutes: 5 })"),
              "3:5");
}

TEST_F(CustomizingLocalizationServiceTest, TranslatesWithFallbacksAndMergesRegisteredTranslations) {
    EXPECT_EQ(js.Eval("localization.t('some.missing.key')"), "some.missing.key");
    // A second argument replaces the key as the answer for a missing translation.
    EXPECT_EQ(js.Eval("localization.t('some.missing.key', 'Text')"), "Text");
    EXPECT_THAT(js.ErrorOf("localization.t({ key: 'order.title' })").toStdString(),
                testing::HasSubstr("The argument 'key' of t must be a text; it is an object."));
    // The two German entries must merge key by key: a plain replacement of "order" would lose the
    // title when the subject arrives. The title exists in both languages and comes out in German,
    // while the state exists in English alone and is found by falling back.
    js.Run(R"(localization.registerTranslation([
        { language: "de-DE", translations: { order: { title: "Auftrag" } } },
        { language: "de-DE", translations: { order: { subject: "Betreff" } } },
        { language: "en", translations: { order: { title: "Order", state: "State" } } },
    ]);)");
    EXPECT_EQ(
        js.Eval("[localization.t('order.title'), localization.t('order.subject'), localization.t('order.state')]"),
        (ValueList{"Auftrag", "Betreff", "State"}));
    // Registering German texts must leave the platform's own German entries in place.
    EXPECT_EQ(js.Eval("I18n.translations['de-DE'].__platformTranslations_DoNotOverwrite.duration.one"),
              CustomizingLocalizationService::DurationFormat(u"ApiDurationFormatWithDays"_s));
    // Three entries in one call count as one change.
    WaitUntil([&] { return notifications == 1; });
}

TEST_F(CustomizingLocalizationServiceTest, FormatsDatesByNameInTheRegionsLocale) {
    js.Load("var day = moment('2025-04-14T09:05:00');");
    EXPECT_EQ(js.Eval("localization.formatDateTime(null)"), Value());
    // The default format ends in a space, which belongs to the expected text.
    EXPECT_EQ(js.Eval("localization.formatDateTime(day)"), "14.04.2025 ");
    EXPECT_EQ(js.Eval("localization.formatDateTime(day, 'ISOWithHoursMins')"), "2025-04-14 09:05");
    EXPECT_EQ(js.Eval("localization.formatDateTime(day, 'TimeAndDate')"), "09:05 14.04.2025");
    EXPECT_EQ(js.Eval("localization.formatDateTime(day, 'Weekday')"), "Montag");
    // An unknown format name gives an empty value, as a null date does, while a date of the wrong
    // kind is an error.
    EXPECT_EQ(js.Eval("localization.formatDateTime(day, 'Unknown')"), Value());
}

TEST_F(CustomizingLocalizationServiceTest, RefusesArgumentsOfTheWrongKindByNameAndKeepsWhatWasThere) {
    // In the second case a valid French entry comes before the null. It is there to show that the
    // whole array is checked before anything is stored.
    const struct {
        const char* call;
        const char* error;
    } cases[] = {
        {"localization.registerTranslation(5)", "The argument 'entries' of registerTranslation must be an array; it is "
                                                "a number."},
        {"localization.registerTranslation([{ language: 'fr', translations: { order: { title: 'Ordre' } } }, null])",
         "The argument 'entries' of registerTranslation must be an array of objects; it is null."},
        {"localization.registerTranslation([{ language: 7, translations: {} }])",
         "The argument 'language' of registerTranslation must be a text; it is a number."},
        {"localization.registerTranslation([{ language: 'fr', translations: 'Ordre' }])",
         "The argument 'translations' of registerTranslation must be an object; it is a text."},
        {"localization.formatDateTime(new Date())", "The argument 'date' of formatDateTime must be a moment; it is a "
                                                    "date."},
        {"localization.formatDateTime(-1)", "The argument 'date' of formatDateTime must be a moment; it is a number."},
        {"localization.formatNumber('12')", "The argument 'number' of formatNumber must be a number; it is a text."},
    };
    for (const auto& [call, error] : cases)
        EXPECT_EQ(js.ErrorOf(call), QString::fromUtf8(error)) << call;
    // The refused calls registered none of their valid entries either.
    EXPECT_EQ(js.Eval("I18n.translations.fr"), Value());
    // The service still works after the refusals. The grouping mark is the Swiss one, so numbers
    // follow the region and not the language.
    EXPECT_EQ(js.Eval("localization.formatNumber(1234.5)"), "1’234.5");
}

} // namespace
} // namespace Korvid
