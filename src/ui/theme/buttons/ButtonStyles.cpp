/*
 * Translates between a ButtonStyle and its two parts, the button type and the colour style. One
 * table serves both directions, so a new style needs only a new row. Lookups scan the table from
 * the top; a style that is not listed falls back to the first row, whereas a pair that is not
 * listed gives no result.
 */
#include "ui/theme/buttons/ButtonStyles.h"

#include <algorithm>

namespace Korvid {
namespace {

struct Row {
    ButtonStyle Style;
    TextButtonType Type;
    ColorStyle Colors;
};

// The row for None must stay first, because `RowOf` falls back to it by position. Each style and
// each pair of type and colours occurs once, so a listed style that is split into its parts is
// found again by `Find`. A second row with the same pair would never be returned by it.
constexpr Row Rows[] = {
    {ButtonStyle::None, TextButtonType::None, ColorStyle::Primary},
    {ButtonStyle::ButtonContainedPositive, TextButtonType::Contained, ColorStyle::Positive},
    {ButtonStyle::ButtonContainedDanger, TextButtonType::Contained, ColorStyle::Danger},
    {ButtonStyle::ButtonContainedPrimary, TextButtonType::Contained, ColorStyle::Primary},
    {ButtonStyle::ButtonContainedAttention, TextButtonType::Contained, ColorStyle::Attention},
    {ButtonStyle::ButtonContainedNeutral, TextButtonType::Contained, ColorStyle::Neutral},
    {ButtonStyle::ButtonContainedAccent1, TextButtonType::Contained, ColorStyle::Accent1},
    {ButtonStyle::ButtonContainedAccent2, TextButtonType::Contained, ColorStyle::Accent2},
    {ButtonStyle::ButtonOutlinePositive, TextButtonType::Outline, ColorStyle::Positive},
    {ButtonStyle::ButtonOutlineDanger, TextButtonType::Outline, ColorStyle::Danger},
    {ButtonStyle::ButtonOutlinePrimary, TextButtonType::Outline, ColorStyle::Primary},
    {ButtonStyle::ButtonOutlineWhite, TextButtonType::Outline, ColorStyle::General},
    {ButtonStyle::ButtonOutlineAttention, TextButtonType::Outline, ColorStyle::Attention},
    {ButtonStyle::ButtonOutlineNeutral, TextButtonType::Outline, ColorStyle::Neutral},
    {ButtonStyle::ButtonOutlineAccent1, TextButtonType::Outline, ColorStyle::Accent1},
    {ButtonStyle::ButtonOutlineAccent2, TextButtonType::Outline, ColorStyle::Accent2},
    {ButtonStyle::ButtonTextPositive, TextButtonType::Text, ColorStyle::Positive},
    {ButtonStyle::ButtonTextDanger, TextButtonType::Text, ColorStyle::Danger},
    {ButtonStyle::ButtonTextPrimary, TextButtonType::Text, ColorStyle::Primary},
    {ButtonStyle::ButtonTextAttention, TextButtonType::Text, ColorStyle::Attention},
    {ButtonStyle::ButtonTextNeutral, TextButtonType::Text, ColorStyle::Neutral},
    {ButtonStyle::ButtonTextAccent1, TextButtonType::Text, ColorStyle::Accent1},
    {ButtonStyle::ButtonTextAccent2, TextButtonType::Text, ColorStyle::Accent2},
};

const Row& RowOf(ButtonStyle style) {
    const Row* row = std::ranges::find(Rows, style, &Row::Style);
    // A style without a row is treated as None: its type is None and its colours are Primary.
    return row != std::end(Rows) ? *row : Rows[0];
}

} // namespace

TextButtonType ButtonStyles::TypeOf(ButtonStyle style) {
    return RowOf(style).Type;
}

ColorStyle ButtonStyles::ColorStyleOf(ButtonStyle style) {
    return RowOf(style).Colors;
}

std::optional<ButtonStyle> ButtonStyles::Find(TextButtonType type, ColorStyle colorStyle) {
    for (const Row& row : Rows) {
        // Both parts must match. Outline with General gives ButtonOutlineWhite, but Contained with
        // General has no row and gives nullopt. None with Primary finds ButtonStyle::None, so a
        // result does not always mean a visible kind of button.
        if (row.Type == type && row.Colors == colorStyle)
            return row.Style;
    }
    return std::nullopt;
}

} // namespace Korvid
