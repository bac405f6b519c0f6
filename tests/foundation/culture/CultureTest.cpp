#include "foundation/culture/CultureService.h"
#include "foundation/culture/CultureUtils.h"
#include "foundation/texts/Texts.h"
#include "support/core/ExpectThrows.h"
#include "support/culture/ScopedCulture.h"

namespace Korvid {
namespace {

TEST(Culture, GivesThePatternsAndSeparatorsOfItsRegion) {
    const Culture us = Culture::Find("en-us").value();
    const Culture german = Culture::Find("de_DE.UTF-8").value();
    EXPECT_EQ(us.Name(), "en-US");
    EXPECT_EQ(us.ShortDatePattern(), "M/d/yyyy");
    EXPECT_EQ(german.ShortDatePattern(), "dd.MM.yyyy");
    EXPECT_EQ(german.DateSeparator(), ".");
    EXPECT_EQ(german.FormatNumber(-1234, 2), "-1234,00");
    EXPECT_EQ(german.FormatNumber(Decimal::Parse(u"0.125"), 2), "0,13");
    EXPECT_EQ(german.ParseNumber("-1,5"), Decimal::Parse(u"-1.5"));
    EXPECT_FALSE(german.ParseNumber("1.000"));
    EXPECT_FALSE(us.ParseNumber("1,5"));

    // Swedish reads its minus as U+2212; a number box types "-".
    const Culture swedish = Culture::Find("sv-SE").value();
    EXPECT_EQ(swedish.FormatNumber(Decimal::Parse(u"-1234.5"), 2), u"\u22121234,50");
    EXPECT_EQ(swedish.FormatNumberToType(Decimal::Parse(u"-1234.5"), 2), u"-1234,50");
    EXPECT_EQ(swedish.FormatNumber(5), u"5");
    EXPECT_EQ(swedish.ParseNumber(u"\u22121,5"_s), Decimal::Parse(u"-1.5"));
    EXPECT_EQ(swedish.ParseNumber(u"-1,5"_s), Decimal::Parse(u"-1.5"));
}

TEST(CultureUtils, FallsBackToTheLanguageAndThenToTheDefault) {
    const QList<Culture> all = Culture::All();
    const std::pair<const char*, const char*> cases[] = {
        {"de-AT", "de-AT"}, {"de", "de-DE"}, {"gsw", "de-CH"}, {"in-ID", "id-ID"}, {"qq-QQ", "en-US"}, {"", "en-US"},
    };
    for (const auto& [tag, expected] : cases)
        EXPECT_EQ(CultureUtils::GetCultureInfo(tag, "en-us", all).Name(), expected) << tag;
    EXPECT_EQ(CultureUtils::ToPlatformLanguage("IN-ID"), "IN-ID");
    EXPECT_EQ(CultureUtils::GetFormatCulture("FR-ch", all), Culture::Find("fr-CH"));
    EXPECT_FALSE(CultureUtils::GetFormatCulture("", {Culture()}));
}

TEST(CultureUtils, TakesLanguageAndRegionFromTheSession) {
    EXPECT_THROWS(CultureUtils::InitCultureInfoFromSystem(), InvalidOperationException, "CultureService is not set!");

    const ScopedCulture restore;
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_TIME", "LC_NUMERIC"})
        qunsetenv(variable);
    qputenv("LANG", "C.UTF-8");
    CultureUtils::InitCultureInfoFromSystem();
    EXPECT_EQ(Service::CultureService->FormatCulture().Name(), "en-US");

    qputenv("LANG", "de_DE.UTF-8");
    qputenv("LC_TIME", "fr_CH@euro");
    CultureUtils::InitCultureInfoFromSystem();
    EXPECT_EQ(Service::CultureService->OriginalCulture(), "de-DE");
    EXPECT_EQ(Service::CultureService->FormatCulture().Name(), "fr-CH");
    EXPECT_EQ(Texts::General("Cancel"), "Abbrechen");
}

} // namespace
} // namespace Korvid
