#pragma once

#include "foundation/colors/ColorStyle.h"

#include <QString>

namespace Korvid {

/// One card of the dashboard: a figure with its caption, a short text beside it and one more on the right, in a
/// colour of the theme. A plain value; a card that changes is a new card.
struct DashboardCardModel {
    QString Id;
    /// An image resource name.
    QString Icon;
    QString Caption;
    int Number = 0;
    QString AdditionalTextLeft;
    QString AdditionalTextRight;
    ApplicationStyle Color = ApplicationStyle::Neutral_IntensityX700;

    /// For the log: caption, figure and texts.
    QString ToString() const;

    friend bool operator==(const DashboardCardModel&, const DashboardCardModel&) = default;
};

} // namespace Korvid
