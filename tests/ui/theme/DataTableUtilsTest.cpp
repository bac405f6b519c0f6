/*
 * Checks that column alignments and text formattings map to Qt alignment flags and font family
 * names, and that a value outside the known ones is refused.
 */
#include "ui/theme/text/DataTableUtils.h"

#include "framework/errors/Exception.h"
#include "support/core/ExpectThrows.h"
#include "ui/theme/text/Fonts.h"

namespace Korvid {
namespace {

TEST(DataTableUtils, MapsColumnSettingsAndNamesAMissingOne) {
    using namespace DataTableUtils;
    EXPECT_EQ(GetAlignment(DataTableAlignment::Left), Qt::AlignLeft);
    EXPECT_EQ(GetAlignment(DataTableAlignment::Center), Qt::AlignHCenter);
    EXPECT_EQ(GetAlignment(DataTableAlignment::Right), Qt::AlignRight);
    EXPECT_EQ(GetTextFontFamily(TextFormatting::None), QString(Fonts::Medium));
    EXPECT_EQ(GetTextFontFamily(TextFormatting::Bold), QString(Fonts::Bold));
    // Empty braces give the enum's zero value, which none of the mapped enumerators may have.
    EXPECT_THROWS(GetAlignment({}), ArgumentOutOfRangeException, "alignment");
    EXPECT_THROWS(GetTextFontFamily({}), ArgumentOutOfRangeException, "formatting");
}

} // namespace
} // namespace Korvid
