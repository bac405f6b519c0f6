#pragma once

#include <QString>

namespace Korvid {

/// The text in the private-use characters with which an icon font draws it inside a box.
QString ToBoxing(const QString& text);
QString ToBoxing(int number);

} // namespace Korvid
