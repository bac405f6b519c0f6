/*
 * Measures a drawn code's module in pixels and lays the code on a white plate with a margin
 * derived from that width.
 */
#include "ui/elements/barcode/BarcodePlate.h"

#include <QPainter>

#include <algorithm>

namespace Korvid {
namespace {

bool IsMatrix(CodeFormat format) {
    switch (format) {
    case CodeFormat::AZTEC:
    case CodeFormat::DATA_MATRIX:
    case CodeFormat::MAXICODE:
    case CodeFormat::QR_CODE:
        return true;
    default:
        return false;
    }
}

// Pixels at least half opaque count as ink, whatever their colour, so the soft edge of a bar falls
// to one side.
bool IsInk(const QImage& code, int x, int y) {
    return qAlpha(code.pixel(x, y)) >= 128;
}

/// The narrowest run between two changes of one row; runs that touch the edges are not whole and do not count.
int NarrowestRun(const QImage& code, int y) {
    // The start stays -1 until the first change, which leaves out the run at the left edge. With
    // changes at x = 2, 4 and 7 the whole runs are 2 and 3 wide, so the result is 2. With fewer
    // than two changes it is the full width.
    int narrowest = code.width(), start = -1;
    for (int x = 1; x < code.width(); ++x) {
        if (IsInk(code, x, y) == IsInk(code, x - 1, y))
            continue;
        if (start >= 0)
            narrowest = std::min(narrowest, x - start);
        start = x;
    }
    return narrowest;
}

} // namespace

int ModuleWidth(const QImage& code) {
    if (code.isNull())
        return 0;
    int narrowest = code.width();
    // Samples seven rows at eighths of the height, for 200 pixels rows 25 to 175, as a single row
    // of a matrix may hold no run one module wide.
    for (int step = 1; step <= 7; ++step)
        narrowest = std::min(narrowest, NarrowestRun(code, code.height() * step / 8));
    return narrowest;
}

QImage OnWhitePlate(const QImage& code, CodeFormat format) {
    if (code.isNull())
        return {};
    // With a module of 5 pixels, a 500 by 500 matrix gets 20 on each side and becomes 540 by 540;
    // a 500 by 200 linear code gets 50 left and right only, so 600 by 200.
    const int quietZone = ModuleWidth(code) * (IsMatrix(format) ? 4 : 10);
    const int across = quietZone;
    const int down = IsMatrix(format) ? quietZone : 0;
    QImage plate(code.width() + 2 * across, code.height() + 2 * down, QImage::Format_RGB32);
    plate.fill(Qt::white);
    QPainter painter(&plate);
    painter.drawImage(across, down, code);
    return plate;
}

} // namespace Korvid
