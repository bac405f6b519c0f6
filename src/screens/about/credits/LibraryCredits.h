#pragma once

#include "foundation/records/ApplicationInfoItems.h"

namespace Korvid::LibraryCredits {

/// The one group of the libraries that the program ships, from the list that the build embeds, with their licence
/// texts in the language of the moment.
ApplicationInfoItemGroup Read();

} // namespace Korvid::LibraryCredits
