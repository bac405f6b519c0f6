/*
 * Holds shared layout values as static members and exposes them to QML through constant
 * properties. C++ reads the statics without an instance, while QML goes through a singleton that
 * the engine creates with the implicit default constructor; both see the same values. A new metric
 * needs a member and a Q_PROPERTY line naming it. Values are written as literals rather than
 * derived from each other, so changing `Padding` leaves the thicknesses that repeat its 16 as they
 * were.
 */
#pragma once

#include "ui/grid/CornerRadius.h"
#include "ui/theme/device/Thickness.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// The paddings, margins, radii and spacings that cards, sections, footers, tags and tables share, so that they line
/// up on the responsive grid: `padding: ResponsiveGridMetrics.Padding`. Fixed for the life of the process.
class ResponsiveGridMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor TransparentBlack MEMBER TransparentBlack CONSTANT)
    Q_PROPERTY(qreal Padding MEMBER Padding CONSTANT)
    Q_PROPERTY(qreal NotificationPadding MEMBER NotificationPadding CONSTANT)
    Q_PROPERTY(qreal Margin MEMBER Margin CONSTANT)
    Q_PROPERTY(Korvid::Thickness CardsMargin MEMBER CardsMargin CONSTANT)
    Q_PROPERTY(Korvid::Thickness FullLayout MEMBER FullLayout CONSTANT)
    Q_PROPERTY(Korvid::Thickness FullLayoutHorizontal MEMBER FullLayoutHorizontal CONSTANT)
    Q_PROPERTY(Korvid::Thickness FullLayoutHorizontalTop MEMBER FullLayoutHorizontalTop CONSTANT)
    Q_PROPERTY(Korvid::Thickness FullLayoutHorizontalBottom MEMBER FullLayoutHorizontalBottom CONSTANT)
    Q_PROPERTY(Korvid::Thickness FullLayoutBottom MEMBER FullLayoutBottom CONSTANT)
    Q_PROPERTY(Korvid::Thickness FullLayoutBottomRight MEMBER FullLayoutBottomRight CONSTANT)
    Q_PROPERTY(Korvid::Thickness Layout MEMBER Layout CONSTANT)
    Q_PROPERTY(Korvid::Thickness LayoutTop MEMBER LayoutTop CONSTANT)
    Q_PROPERTY(Korvid::Thickness LayoutHorizontal MEMBER LayoutHorizontal CONSTANT)
    Q_PROPERTY(Korvid::Thickness LayoutHorizontalTop MEMBER LayoutHorizontalTop CONSTANT)
    Q_PROPERTY(Korvid::Thickness LayoutHorizontalBottom MEMBER LayoutHorizontalBottom CONSTANT)
    Q_PROPERTY(Korvid::Thickness LayoutMarginHorizontal MEMBER LayoutMarginHorizontal CONSTANT)
    Q_PROPERTY(Korvid::Thickness LayoutMarginHorizontalTop MEMBER LayoutMarginHorizontalTop CONSTANT)
    Q_PROPERTY(qreal PaddingValueSmall MEMBER PaddingValueSmall CONSTANT)
    Q_PROPERTY(qreal PaddingValueMedium MEMBER PaddingValueMedium CONSTANT)
    Q_PROPERTY(qreal PaddingValueBig MEMBER PaddingValueBig CONSTANT)
    Q_PROPERTY(qreal SpacingFromTopToFirstItemInList MEMBER SpacingFromTopToFirstItemInList CONSTANT)
    Q_PROPERTY(qreal SpacingFromLastContentToListEnd MEMBER SpacingFromLastContentToListEnd CONSTANT)
    Q_PROPERTY(Korvid::Thickness PaddingValueSmallThickness MEMBER PaddingValueSmallThickness CONSTANT)
    Q_PROPERTY(Korvid::Thickness DefaultPaddingCardsSmall MEMBER DefaultPaddingCardsSmall CONSTANT)
    Q_PROPERTY(qreal CornerRadiusCards MEMBER CornerRadiusCards CONSTANT)
    Q_PROPERTY(Korvid::CornerRadius CornerRadiusCardBoxViews MEMBER CornerRadiusCardBoxViews CONSTANT)
    Q_PROPERTY(qreal BorderCards MEMBER BorderCards CONSTANT)
    Q_PROPERTY(qreal DetailsHeight MEMBER DetailsHeight CONSTANT)
    Q_PROPERTY(qreal DetailsPaddingArrowCaption MEMBER DetailsPaddingArrowCaption CONSTANT)
    Q_PROPERTY(qreal GlDetailsHeight MEMBER GlDetailsHeight CONSTANT)
    Q_PROPERTY(qreal TableSpacingBetweenHeaderAndSeparator MEMBER TableSpacingBetweenHeaderAndSeparator CONSTANT)
    Q_PROPERTY(qreal TableSpacingBetweenRows MEMBER TableSpacingBetweenRows CONSTANT)
    Q_PROPERTY(qreal TableSpacingBetweenColumns MEMBER TableSpacingBetweenColumns CONSTANT)
    Q_PROPERTY(qreal NavigationBarOuterPadding MEMBER NavigationBarOuterPadding CONSTANT)
    Q_PROPERTY(qreal NavigationBarIconSize MEMBER NavigationBarIconSize CONSTANT)
    Q_PROPERTY(qreal NavigationBarIconPadding MEMBER NavigationBarIconPadding CONSTANT)
    Q_PROPERTY(qreal NavigationBarLabelHeight MEMBER NavigationBarLabelHeight CONSTANT)
    Q_PROPERTY(qreal NavigationBarIconLabelDistance MEMBER NavigationBarIconLabelDistance CONSTANT)
    Q_PROPERTY(qreal NavigationBarSpacing MEMBER NavigationBarSpacing CONSTANT)
    Q_PROPERTY(Korvid::Thickness PaddingTags MEMBER PaddingTags CONSTANT)
    Q_PROPERTY(Korvid::Thickness PaddingCompactTags MEMBER PaddingCompactTags CONSTANT)
    Q_PROPERTY(Korvid::Thickness PaddingTagsAroundIcon MEMBER PaddingTagsAroundIcon CONSTANT)
    Q_PROPERTY(Korvid::Thickness MarginTags MEMBER MarginTags CONSTANT)
    Q_PROPERTY(Korvid::Thickness TagsCornerRadius MEMBER TagsCornerRadius CONSTANT)
    Q_PROPERTY(int CloseButtonHeightPortrait MEMBER CloseButtonHeightPortrait CONSTANT)
    Q_PROPERTY(int CloseButtonHeightLandscape MEMBER CloseButtonHeightLandscape CONSTANT)

public:
    // A valid colour with alpha 0, unlike a default-constructed QColor, which is invalid.
    static inline const QColor TransparentBlack = QColor(0, 0, 0, 0);
    static constexpr qreal Padding = 16;
    static constexpr qreal NotificationPadding = 12;
    static constexpr qreal Margin = 16;
    static inline const Thickness CardsMargin = Thickness(0, 0, 0, 0);
    // Thickness arguments run left, top, right, bottom. The negative values undo a padding of 16
    // when used as margins: in a container 300 wide, padding leaves 268 for the content, and -16
    // on both sides brings it back to 300. The variants below do this only for the sides they give
    // as -16, and a container with another padding would leave a gap or an overhang.
    static inline const Thickness FullLayout = Thickness(-16, -16, -16, -16);
    static inline const Thickness FullLayoutHorizontal = Thickness(-16, 0, -16, 0);
    static inline const Thickness FullLayoutHorizontalTop = Thickness(-16, -16, -16, 0);
    static inline const Thickness FullLayoutHorizontalBottom = Thickness(-16, 0, -16, -16);
    static inline const Thickness FullLayoutBottom = Thickness(0, 0, 0, -16);
    // The signs differ here: as a margin it keeps 5 free at the right while reaching 16 past the
    // bottom.
    static inline const Thickness FullLayoutBottomRight = Thickness(0, 0, 5, -16);
    // The positive counterpart of `FullLayout`: both on the same side add up to 0, so a change to
    // one family has to be matched in the other.
    static inline const Thickness Layout = Thickness(16, 16, 16, 16);
    static inline const Thickness LayoutTop = Thickness(0, 16, 0, 0);
    static inline const Thickness LayoutHorizontal = Thickness(16, 0, 16, 0);
    // Together with `LayoutHorizontalBottom` this splits `Layout` between two stacked blocks: the
    // upper has no bottom inset and the lower no top inset, so the pair has 16 all round and adds
    // nothing where they meet.
    static inline const Thickness LayoutHorizontalTop = Thickness(16, 16, 16, 0);
    static inline const Thickness LayoutHorizontalBottom = Thickness(16, 0, 16, 16);
    static inline const Thickness LayoutMarginHorizontal = Thickness(0, 0, 0, 0);
    static inline const Thickness LayoutMarginHorizontalTop = Thickness(16, 16, 16, 0);
    // The three steps 18, 20 and 24 all lie above the plain `Padding` of 16, so even the small one
    // insets more than the default.
    static constexpr qreal PaddingValueSmall = 18;
    static constexpr qreal PaddingValueMedium = 20;
    static constexpr qreal PaddingValueBig = 24;
    // Equal to `PaddingValueBig` but independent of it, as are the two list ends of each other:
    // each can change alone.
    static constexpr qreal SpacingFromTopToFirstItemInList = 24;
    static constexpr qreal SpacingFromLastContentToListEnd = 24;
    // Uses 10 at the left, top and right and nothing below; it is not built from
    // `PaddingValueSmall`, which is 18.
    static inline const Thickness PaddingValueSmallThickness = Thickness(10, 10, 10, 0);
    static inline const Thickness DefaultPaddingCardsSmall = Thickness(16, 16, 16, 16);
    static constexpr qreal CornerRadiusCards = 4;
    // Two corners stay square and two repeat the 4 of `CornerRadiusCards` as a literal, so a new
    // card radius has to be entered here too.
    static inline const CornerRadius CornerRadiusCardBoxViews = CornerRadius{0, 0, 4, 4};
    static constexpr qreal BorderCards = 1;
    static constexpr qreal DetailsHeight = 46;
    static constexpr qreal DetailsPaddingArrowCaption = 18;
    // Has the same 46 as `DetailsHeight` but is a separate value; changing one does not move the
    // other.
    static constexpr qreal GlDetailsHeight = 46;
    static constexpr qreal TableSpacingBetweenHeaderAndSeparator = 4;
    static constexpr qreal TableSpacingBetweenRows = 8;
    static constexpr qreal TableSpacingBetweenColumns = 16;
    // No total is stored for the bar. Icon, label distance and label height come to 24 + 5 + 13 =
    // 42 before any padding, and a change to one of them shifts that sum.
    static constexpr qreal NavigationBarOuterPadding = 8;
    static constexpr qreal NavigationBarIconSize = 24;
    static constexpr qreal NavigationBarIconPadding = 20;
    static constexpr qreal NavigationBarLabelHeight = 13;
    static constexpr qreal NavigationBarIconLabelDistance = 5;
    static constexpr qreal NavigationBarSpacing = 20;
    // The right side is 2 wider than the left, so the padding takes 22 across and 20 down; the
    // compact form below takes 16 and 12.
    static inline const Thickness PaddingTags = Thickness(10, 10, 12, 10);
    static inline const Thickness PaddingCompactTags = Thickness(8, 6, 8, 6);
    static inline const Thickness PaddingTagsAroundIcon = Thickness(0, 0, 4, 0);
    // Only the right and bottom carry a margin, so neighbouring tags lie 8 apart instead of 16 and
    // the first one starts flush; the last tag in a row still leaves 8 behind it.
    static inline const Thickness MarginTags = Thickness(0, 0, 8, 8);
    // Held in a Thickness, not a CornerRadius, so a user has to read it through that type's
    // members; with four equal values their order does not matter.
    static inline const Thickness TagsCornerRadius = Thickness(6, 6, 6, 6);
    // The two close button heights are int properties, while the other single lengths here are
    // qreal.
    static constexpr int CloseButtonHeightPortrait = 48;
    static constexpr int CloseButtonHeightLandscape = 35;
};

} // namespace Korvid
