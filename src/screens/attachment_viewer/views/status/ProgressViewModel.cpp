#include "screens/attachment_viewer/views/status/ProgressViewModel.h"

#include <cmath>

namespace Korvid {

QString ProgressViewModel::PercentTextOf(double percent) {
    if (std::isnan(percent))
        return {};
    // Truncated, so that only a complete download shows 100; the epsilon keeps 0.29 from reading 28.
    return QString::number(qint64(std::trunc(percent * 100 + 1e-9))) + u" %"_s;
}

} // namespace Korvid
