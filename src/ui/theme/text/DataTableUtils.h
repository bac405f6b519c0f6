#pragma once

#include <QString>

#include <optional>

namespace Korvid {

enum class DataTableAlignment { Left, Center, Right };
enum class DataTableColumnSizeMode { Stretch, Auto, Fixed };
enum class TextFormatting { None, Bold };

/// A data table's column settings as views take them. Each throws ArgumentOutOfRangeException for a missing value.
namespace DataTableUtils {

/// Of a cell's content in its cell, and of a text in its label.
Qt::AlignmentFlag GetAlignment(std::optional<DataTableAlignment> alignment);
QString GetTextFontFamily(std::optional<TextFormatting> formatting);

} // namespace DataTableUtils
} // namespace Korvid
