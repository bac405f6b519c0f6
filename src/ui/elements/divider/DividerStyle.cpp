/*
 * Maps a divider's kind, given as a plain number, to its colours and rule weight through a
 * constant table searched from the top.
 */
#include "ui/elements/divider/DividerStyle.h"

#include "ui/elements/divider/DividerElementModel.h"

namespace Korvid {
namespace {

using enum ColorStyle;
using enum ColorIntensity;
using enum DividerStroke;

// The table fills Style by position: stroke, then a colour and intensity each for line, caption
// and highlight. Reordering DividerStyle's fields would recolour the rows. MarkerSuggestion, for
// example, has a Primary line but a Neutral caption at Intensity700.
struct Row {
    DividerType Type;
    DividerStyle Style;
};

// The caption's and the highlight's colours of a plain line are the defaults.
constexpr Row Styles[] = {
    {DividerType::Marker, {Bold, Primary, Intensity400, Primary, Intensity400, Primary, Intensity400}},
    {DividerType::MarkerSuggestion, {Bold, Primary, Intensity400, Neutral, Intensity700, Primary, Intensity400}},
    {DividerType::Error, {Normal, Danger, Intensity100, Danger, Intensity400, Danger, Intensity400}},
    {DividerType::Info, {Normal, Neutral, Intensity300, Neutral, Intensity700, Neutral, Intensity700}},
    {DividerType::Custom, {Bold, Accent2, Intensity400, Accent2, Intensity400, Accent2, Intensity400}},
    {DividerType::Line, {Normal, Neutral, Intensity300, Neutral, Intensity400, Neutral, Intensity400}},
};

} // namespace

DividerStyle DividerStyle::Of(int type) {
    for (const Row& row : Styles) {
        if (int(row.Type) == type)
            return row.Style;
    }
    // An unlisted number gets the member defaults, whose line has Intensity400, where the Line row
    // has Intensity300.
    return {};
}

} // namespace Korvid
