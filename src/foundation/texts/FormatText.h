#pragma once

#include "foundation/culture/Culture.h"
#include "foundation/values/Value.h"

namespace Korvid {

/// Fills a pattern that is known only at run time, such as a translation; patterns in the code go to `Format`.
///
/// A placeholder is "{index[,width][:format]}", and "{{" and "}}" are the braces themselves. Formats are "D2" and "X2"
/// for whole numbers, "F2" for any number, and a QLocale pattern such as "dddd" for an instant. A placeholder without
/// an argument stays as it is, so that a slip in a translation cannot fail the operation that shows it.
QString FormatText(const QString& pattern, const ValueList& arguments, const Culture& culture = {});

} // namespace Korvid
