#pragma once

#include <QVariant>

namespace Quillmark {

/// Whether a view's content can be shown, or a placeholder stands in for it. A value.
struct ContentAvailability {
    bool IsAvailable = true;

    static const ContentAvailability Available;
    static const ContentAvailability Unavailable;

    bool operator==(const ContentAvailability&) const = default;
};

inline constexpr ContentAvailability ContentAvailability::Available{true};
inline constexpr ContentAvailability ContentAvailability::Unavailable{false};

/// Reads an availability from any bound value.
namespace ContentAvailabilityConverter {

ContentAvailability Convert(bool isAvailable);
/// Unavailable for none, false, a zero number and an empty text; available for everything else.
ContentAvailability ConvertFrom(const QVariant& value);

} // namespace ContentAvailabilityConverter
} // namespace Quillmark
