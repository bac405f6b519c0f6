/*
 * Checks how option text from scripts becomes a page layout or an element style, with unknown text
 * giving a default instead of an error.
 */
#include "ui/pages/frame/PageLayout.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

TEST(PageLayoutTest, ParsesScriptOptionsAndFallsBackToTheDefault) {
    EXPECT_EQ(ParsePageLayout(u"stretched"), PageLayout::Stretched);
    EXPECT_EQ(ParsePageLayout(u"Stretched"), PageLayout::Stretched);
    EXPECT_EQ(ParsePageLayout(u"boxed"), PageLayout::Boxed);
    EXPECT_EQ(ParsePageLayout(u""), PageLayout::Boxed);
    EXPECT_EQ(ParsePageLayout(u"wide"), PageLayout::Boxed);
    // Surrounding spaces and letter case do not matter.
    EXPECT_EQ(ParsePageLayout(u" STRETCHED "), PageLayout::Stretched);
    // Digits are accepted as well: "0" selects Stretched, while "2" ends at the default Boxed.
    EXPECT_EQ(ParsePageLayout(u"0"), PageLayout::Stretched);
    EXPECT_EQ(ParsePageLayout(u"1"), PageLayout::Boxed);
    EXPECT_EQ(ParsePageLayout(u"2"), PageLayout::Boxed);
    EXPECT_EQ(ParseElementStyle(u"PLAIN"), ElementStyle::Plain);
    EXPECT_EQ(ParseElementStyle(u"wrapped"), ElementStyle::Wrapped);
    EXPECT_EQ(ParseElementStyle(u"card"), ElementStyle::Wrapped);
}

} // namespace
} // namespace Korvid
