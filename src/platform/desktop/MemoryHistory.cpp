/*
 * Keeps the last 150 samples under a lock and draws values as text, three heights to a line.
 */
#include "platform/desktop/MemoryHistory.h"

#include "framework/support/Format.h"

namespace Korvid {
namespace {

constexpr qsizetype MaxSamples = 150;
/// The upper, middle and lower third of a line.
constexpr QStringView LevelMarks = u"\u203E-_";
constexpr int LevelsPerLine = 3;

} // namespace

QList<qint64> MemoryHistory::Add(qint64 bytes) {
    const std::scoped_lock lock(mutex_);
    samples_.append(bytes);
    if (samples_.size() > MaxSamples)
        samples_.removeFirst();
    return samples_;
}

QStringList MemoryHistory::DrawGraph(QList<qint64> values, int numberOfLines, qint64 resolution) {
    for (qint64& value : values)
        value /= resolution;
    const auto [min, max] = std::ranges::minmax(values);
    const int levels = LevelsPerLine * numberOfLines - 1;
    // At least 1, so equal values do not divide by zero; they all land on the bottom level.
    const double step = std::max(double(max - min) / levels, 1.0);
    const auto levelOf = [&](qint64 value) { return int(levels - double(value - min) / step); };

    QStringList lines(numberOfLines, QString(values.size(), u' '));
    for (qsizetype column = 0; column < values.size(); ++column) {
        const int level = levelOf(values[column]);
        lines[level / LevelsPerLine][column] = LevelMarks[level % LevelsPerLine];
    }
    lines[levelOf(values.last()) / LevelsPerLine] += Format(" {}", values.last());
    for (int line = 0; line < numberOfLines; ++line) {
        const bool isLabelled = line == 0 || line == numberOfLines - 1;
        // Labels are put in front last, because the loop above finds columns by their index.
        lines[line].prepend(isLabelled ? Format("{:4}", line == 0 ? max : min) : u"    "_s);
    }
    return lines;
}

} // namespace Korvid
