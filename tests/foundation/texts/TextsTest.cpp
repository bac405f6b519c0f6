/*
 * Checks how a text is found for a culture and how its placeholders are filled. A lookup ends in
 * an empty string when no table entry fits, and formatting writes numbers and dates by the rules
 * of the culture it is given.
 */
#include "foundation/texts/Texts.h"

#include "foundation/texts/FormatText.h"
#include "support/core/ExpectThrows.h"

namespace Korvid {
namespace {

TEST(Texts, FallBackFromRegionToLanguageToEnglish) {
    const auto cancel = [](const char* tag) {
        return TextCatalog(Culture::Find(tag).value()).Find(TextTable::General, "Cancel");
    };
    EXPECT_EQ(cancel("de-CH"), "Abbrechen");
    // There is no Finnish translation, so both steps fail and English answers.
    EXPECT_EQ(cancel("fi-FI"), "Cancel");
    EXPECT_EQ(Texts::General("Cancel"), "Cancel");
    EXPECT_EQ(Texts::General("NoSuchKey", 1), "");
    // The key exists in the general table only; one table does not stand in for another.
    EXPECT_EQ(Texts::Licence("Cancel"), "");
}

TEST(Texts, KeepTheirPlaceholdersWithoutArguments) {
    EXPECT_EQ(Texts::General("ApiDurationFormatWithDays"), "{0}d {1}:{2}");
    EXPECT_EQ(Texts::General("ApiDurationFormatWithDays", 1, "02", u"03"_s), "1d 02:03");
}

TEST(FormatText, FillsPlaceholdersInTheCulture) {
    // The last argument looks like a placeholder itself. In "{{{3}}}" it is inserted as it stands
    // and not filled again, which gives "{{0}}". An index without an argument, a name and a lone
    // brace stay in the text unchanged.
    const ValueList arguments{7, 2.345, DateTime::Parse(u"2024-03-02T23:30:00-05:00"), "{0}"};
    const std::pair<const char*, const char*> cases[] = {
        {"{1} {0} {0}", "2,345 7 7"},  {"{0:D2}|{0:X2}|{1:F2}|{0:F1}", "07|07|2,35|7,0"},
        {"{0,3}|{0,-3}|", "  7|7  |"}, {"{2:dddd}, der {2:d. MMMM}", "Samstag, der 2. März"},
        {"{2}", "02.03.2024 23:30"},   {"{{{3}}}", "{{0}}"},
        {"{4} {x} {", "{4} {x} {"},
    };
    for (const auto& [pattern, expected] : cases)
        EXPECT_EQ(FormatText(pattern, arguments, Culture::Find("de-DE").value()), expected);
    // Swedish reads its minus as U+2212, in every number format.
    EXPECT_EQ(FormatText(u"{0} {1} {1:F2} {0:D2}"_s, {-7, -2.345}, Culture::Find("sv-SE").value()),
              u"\u22127 \u22122,345 \u22122,35 \u221207"_s);
}

} // namespace
} // namespace Korvid
