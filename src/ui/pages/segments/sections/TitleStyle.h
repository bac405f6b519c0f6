#pragma once

#include "ui/theme/application/QmlEnum.h"

#include <QStringView>

#include <optional>

namespace Korvid {

/// The size of a section's title; the script names it "small", "medium" or "large".
enum class TitleStyle { Small, Medium, Large };
QML_ENUM(TitleStyle, Small, Medium, Large)

/// What a section row is, where a view-model says so; only search categories do.
enum class SectionType { Popup, Action, Text, SearchResult, EmptySection };
QML_ENUM(SectionType, Popup, Action, Text, SearchResult, EmptySection)

/// The style of exactly that name, in lower case; nothing for any other text.
std::optional<TitleStyle> ParseTitleStyle(QStringView name);

} // namespace Korvid
