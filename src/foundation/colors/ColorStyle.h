/*
 * Defines the vocabulary of theme colours: styles, intensities, and the combinations of the two
 * that exist. Each list macro takes another macro and applies it to every entry, which yields the
 * enumerators here and the name tables beside the lookup functions. Order in a list therefore
 * decides both an enumerator's value and the position of its name, and the two cannot drift apart.
 * The combined list is tied to the other two by spelling alone: its names are taken apart at run
 * time to find the style and the intensity they stand for.
 */
#pragma once

#include <QString>

#include <optional>

// Each list is written once and expanded into its enumeration, its names and what views see of it.
// clang-format off
#define KORVID_COLOR_STYLES(X) \
    X(Primary) X(Accent1) X(Accent2) X(Danger) X(Positive) X(Attention) X(Neutral) X(AppFrame) X(BrandFAB) \
    X(BrandHeader) X(ListHeaderCompact) X(ListHeaderSpacious) X(Card) X(BrandButtonElement) X(BrandFooterAction) \
    X(ContextMenu) X(General)

// One list serves all styles, so an entry here says nothing about which style has it; that is
// decided by the combined list below. The number in a name is not its value: Intensity10 is 0,
// Intensity100 is 1 and IntensityX10 is 11. Inserting an entry shifts the values of those after
// it. A name must not contain an underscore, since the combined names are split there, and must
// differ from the others by more than letter case, since the lookup takes the first match.
#define KORVID_COLOR_INTENSITIES(X) \
    X(Intensity10) X(Intensity100) X(Intensity200) X(Intensity300) X(Intensity400) X(Intensity500) X(Intensity600) \
    X(Intensity700) X(Intensity800) X(Intensity900) X(Intensity1000) X(IntensityX10) X(IntensityX100) \
    X(IntensityX200) X(IntensityX300) X(IntensityX400) X(IntensityX500) X(IntensityX600) X(IntensityX700) \
    X(IntensityX800) X(IntensityX900) X(IntensityX1000) X(IntensityWhite) X(IntensityWhiteX1) X(IntensityBlack) \
    X(IntensityBlackX1) X(IntensityBlackX2) X(IntensityOutline) X(Accent) X(Foreground) X(Background) \
    X(ForegroundPrimary) X(ForegroundSecondary) X(Ellipse) X(Orbek) X(TabActive) X(TabInactive) X(Selected) \
    X(PrimaryNormal) X(PrimaryMouseover) X(PrimaryPress) X(PrimaryDisabled) X(Secondary) X(BrandItemTextPrimary) \
    X(BrandItemTextSecondary) X(BrandItemMouseover) X(BrandItemSelected) X(ButtonPrimaryNormal) \
    X(ButtonPrimaryMouseover) X(ButtonPrimaryPress) X(ButtonPrimaryDisabled) X(ButtonSecondary)

// Apart from Transparent, which must stay first because the splitting loop starts right after it,
// every entry is a style, one underscore and an intensity, both spelled as in the lists above.
// Primary_Intensity100 thus becomes the pair of Primary and Intensity100. The compiler does not
// check the halves: an unknown one throws when FindApplicationStyle is first called. A pair that
// is not listed is simply not found: Primary has IntensityX10 and IntensityX500 but no
// IntensityX400.
#define KORVID_APPLICATION_STYLES(X) \
    X(Transparent) \
    X(General_IntensityWhite) X(General_IntensityWhiteX1) X(General_IntensityBlack) X(General_IntensityBlackX1) \
    X(General_IntensityBlackX2) X(General_IntensityOutline) \
    X(Primary_Intensity10) X(Primary_Intensity100) X(Primary_Intensity200) X(Primary_Intensity300) \
    X(Primary_Intensity400) X(Primary_Intensity500) X(Primary_Intensity600) X(Primary_Intensity700) \
    X(Primary_Intensity800) X(Primary_Intensity900) X(Primary_Intensity1000) X(Primary_IntensityX10) \
    X(Primary_IntensityX500) \
    X(Accent1_Intensity10) X(Accent1_Intensity100) X(Accent1_Intensity200) X(Accent1_Intensity300) \
    X(Accent1_Intensity400) X(Accent1_Intensity500) X(Accent1_Intensity600) X(Accent1_Intensity700) \
    X(Accent1_Intensity800) X(Accent1_Intensity900) X(Accent1_Intensity1000) X(Accent1_IntensityX10) \
    X(Accent1_IntensityX700) \
    X(Accent2_Intensity10) X(Accent2_Intensity100) X(Accent2_Intensity200) X(Accent2_Intensity300) \
    X(Accent2_Intensity400) X(Accent2_Intensity500) X(Accent2_Intensity600) X(Accent2_Intensity700) \
    X(Accent2_Intensity800) X(Accent2_Intensity900) X(Accent2_Intensity1000) X(Accent2_IntensityX10) \
    X(Accent2_IntensityX400) \
    X(Danger_Intensity10) X(Danger_Intensity100) X(Danger_Intensity200) X(Danger_Intensity300) X(Danger_Intensity400) \
    X(Danger_Intensity500) X(Danger_Intensity600) X(Danger_Intensity700) X(Danger_Intensity800) \
    X(Danger_Intensity900) X(Danger_Intensity1000) X(Danger_IntensityX10) X(Danger_IntensityX400) \
    X(Positive_Intensity10) X(Positive_Intensity100) X(Positive_Intensity200) X(Positive_Intensity300) \
    X(Positive_Intensity400) X(Positive_Intensity500) X(Positive_Intensity600) X(Positive_Intensity700) \
    X(Positive_Intensity800) X(Positive_Intensity900) X(Positive_Intensity1000) X(Positive_IntensityX10) \
    X(Positive_IntensityX600) \
    X(Attention_Intensity10) X(Attention_Intensity100) X(Attention_Intensity200) X(Attention_Intensity300) \
    X(Attention_Intensity400) X(Attention_Intensity500) X(Attention_Intensity600) X(Attention_Intensity700) \
    X(Attention_Intensity800) X(Attention_Intensity900) X(Attention_Intensity1000) X(Attention_IntensityX10) \
    X(Attention_IntensityX600) \
    X(Neutral_Intensity10) X(Neutral_Intensity100) X(Neutral_Intensity200) X(Neutral_Intensity300) \
    X(Neutral_Intensity400) X(Neutral_Intensity500) X(Neutral_Intensity600) X(Neutral_Intensity700) \
    X(Neutral_Intensity800) X(Neutral_Intensity900) X(Neutral_Intensity1000) X(Neutral_IntensityX100) \
    X(Neutral_IntensityX200) X(Neutral_IntensityX700) X(Neutral_IntensityX900) \
    X(AppFrame_Accent) \
    X(BrandFAB_Foreground) X(BrandFAB_Background) \
    X(BrandHeader_ForegroundPrimary) X(BrandHeader_ForegroundSecondary) X(BrandHeader_Background) \
    X(BrandHeader_Ellipse) X(BrandHeader_Orbek) X(BrandHeader_TabActive) X(BrandHeader_TabInactive) \
    X(ListHeaderCompact_ForegroundPrimary) X(ListHeaderCompact_ForegroundSecondary) X(ListHeaderCompact_Background) \
    X(ListHeaderCompact_Ellipse) X(ListHeaderCompact_Orbek) \
    X(ListHeaderSpacious_ForegroundPrimary) X(ListHeaderSpacious_ForegroundSecondary) \
    X(ListHeaderSpacious_Background) X(ListHeaderSpacious_Ellipse) X(ListHeaderSpacious_Orbek) \
    X(Card_Selected) \
    X(BrandButtonElement_PrimaryNormal) X(BrandButtonElement_PrimaryMouseover) X(BrandButtonElement_PrimaryPress) \
    X(BrandButtonElement_PrimaryDisabled) X(BrandButtonElement_Secondary) \
    X(BrandFooterAction_PrimaryNormal) X(BrandFooterAction_PrimaryMouseover) X(BrandFooterAction_PrimaryPress) \
    X(BrandFooterAction_PrimaryDisabled) X(BrandFooterAction_Secondary) \
    X(ContextMenu_BrandItemTextPrimary) X(ContextMenu_BrandItemTextSecondary) X(ContextMenu_BrandItemMouseover) \
    X(ContextMenu_BrandItemSelected) X(ContextMenu_ButtonPrimaryNormal) X(ContextMenu_ButtonPrimaryMouseover) \
    X(ContextMenu_ButtonPrimaryPress) X(ContextMenu_ButtonPrimaryDisabled) X(ContextMenu_ButtonSecondary)
// clang-format on

#define KORVID_ENUMERATOR(Name) Name,

namespace Korvid {

/// A family of colours: a section of a theme document.
enum class ColorStyle { KORVID_COLOR_STYLES(KORVID_ENUMERATOR) };

/// A shade or role within a colour style. A style has only some of them.
enum class ColorIntensity { KORVID_COLOR_INTENSITIES(KORVID_ENUMERATOR) };

/// One colour of the theme: a colour style together with one of its intensities.
enum class ApplicationStyle { KORVID_APPLICATION_STYLES(KORVID_ENUMERATOR) };

// Relies on ContextMenu_ButtonSecondary being the last entry. If another is appended after it,
// this line must name that one, or the map behind FindApplicationStyle leaves the new entry out
// although NameOf still knows it.
inline constexpr int ApplicationStyleCount = int(ApplicationStyle::ContextMenu_ButtonSecondary) + 1;

// The name exactly as the list spells it. A value outside the enumeration gives its number
// instead, so ColorStyle(99) reads "99", which FindColorStyle does not turn back into a style.
QString NameOf(ColorStyle style);
QString NameOf(ColorIntensity intensity);
// Gives both halves with the underscore, as in "Card_Selected"; the map from pairs to application
// styles is built from this form.
QString NameOf(ApplicationStyle style);

/// These ignore letter case.
std::optional<ColorStyle> FindColorStyle(QStringView name);
// Needs the whole name: "intensity100" is found, "100" is not.
std::optional<ColorIntensity> FindColorIntensity(QStringView name);

/// Nothing if the style does not have that intensity.
std::optional<ApplicationStyle> FindApplicationStyle(ColorStyle style, ColorIntensity intensity);

/// A colour style as scripts name it: in any letter case, and "brand" for Primary.
ColorStyle ParseColorStyle(QStringView name, ColorStyle fallback = ColorStyle::General);

} // namespace Korvid
