#pragma once

#include "foundation/colors/ColorStyle.h"
#include "framework/observables/ViewAccess.h"
#include "ui/theme/application/QmlEnum.h"

#include <optional>

// clang-format off
#define KORVID_BUTTON_STYLES(X)                                                                                        \
    X(ButtonContainedPositive) X(ButtonContainedDanger) X(ButtonContainedPrimary) X(ButtonContainedAttention)          \
    X(ButtonContainedNeutral) X(ButtonContainedAccent1) X(ButtonContainedAccent2)                                      \
    X(ButtonOutlinePositive) X(ButtonOutlineDanger) X(ButtonOutlinePrimary) X(ButtonOutlineWhite)                      \
    X(ButtonOutlineAttention) X(ButtonOutlineNeutral) X(ButtonOutlineAccent1) X(ButtonOutlineAccent2)                  \
    X(ButtonTextPositive) X(ButtonTextDanger) X(ButtonTextPrimary) X(ButtonTextAttention) X(ButtonTextNeutral)         \
    X(ButtonTextAccent1) X(ButtonTextAccent2)
// clang-format on

namespace Korvid {

/// A text button's look: no colours of its own, filled, text only, or outlined.
enum class TextButtonType { None, Contained, Text, Outline };
QML_ENUM(TextButtonType, None, Contained, Text, Outline)

/// A look in a colour style.
enum class ButtonStyle { None, KORVID_BUTTON_STYLES(KORVID_ENUMERATOR) };
QML_ENUM(ButtonStyle, None, KORVID_BUTTON_STYLES(KORVID_ENUMERATOR))

/// What each ButtonStyle stands for. Views use it through `StyledButton`. It has no state.
class ButtonStyles : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static TextButtonType TypeOf(ButtonStyle style);
    static ColorStyle ColorStyleOf(ButtonStyle style);
    /// Not every look exists in every colour style.
    static std::optional<ButtonStyle> Find(TextButtonType type, ColorStyle colorStyle);

    VIEW_INVOKABLE(int, typeOf, (int style) const, int(TypeOf(ButtonStyle(style))))
    VIEW_INVOKABLE(int, colorStyleOf, (int style) const, int(ColorStyleOf(ButtonStyle(style))))
};

} // namespace Korvid
