#pragma once

#include "framework/support/Prelude.h"

#include <QString>

namespace Korvid {

/// The shortest text that reads back as the same double, whatever the culture: "3", "0.1", "1E+15", "1E-05", "NaN",
/// "-Infinity". An exponent appears below 0.0001 and from 1e15.
QString DoubleToText(double value);

} // namespace Korvid
