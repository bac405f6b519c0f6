#pragma once

#include "ui/theme/application/QmlEnum.h"

#include <QStringView>

#include <optional>

namespace Korvid {

/// The size of a section's title; the script names it "small", "medium" or "large".
enum class TitleStyle { Small, Medium, Large };
QML_ENUM(TitleStyle, Small, Medium, Large)

/// The style of exactly that name, in lower case; nothing for any other text.
std::optional<TitleStyle> ParseTitleStyle(QStringView name);

} // namespace Korvid
