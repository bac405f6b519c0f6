#pragma once

namespace Korvid {

/// What the button at the start of a view's header does.
enum class BackButtonType { None, Back, Minimize, Menu, Close };

} // namespace Korvid
