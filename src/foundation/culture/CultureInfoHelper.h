#pragma once

#include "foundation/culture/Culture.h"

/// Reads the user's cultures from the locale variables of the session; each is invariant when they name none.
namespace Korvid::CultureInfoHelper {

/// The regional formats.
Culture GetCurrentCulture();
/// The language of texts.
Culture GetLanguageCulture();

} // namespace Korvid::CultureInfoHelper
