/*
 * Runs an indexed body in parallel lanes on the pool, and holds small helpers for counts and
 * lists. The lanes share one work object whose atomic counter hands out the indices, so no index
 * is taken twice and a slow body holds up only its own lane.
 */
#include "foundation/utilities/EnumerationHelper.h"

#include "framework/tasks/Executor.h"

#include <atomic>

namespace Korvid::EnumerationHelper {

namespace {

struct SharedWork {
    const qsizetype Count;
    const std::function<Task<>(qsizetype)> Body;
    const CancellationToken Token;
    std::atomic<qsizetype> Next = 0;
};

Task<> RunLaneAsync(std::shared_ptr<SharedWork> work) {
    for (qsizetype index = work->Next++; index < work->Count; index = work->Next++) {
        // Checked between items: a body that has already started is not interrupted from here.
        work->Token.ThrowIfCancellationRequested();
        co_await work->Body(index);
    }
}

} // namespace

void RequirePositive(const char* name, qsizetype count) {
    if (count <= 0)
        throw ArgumentOutOfRangeException(name, Format("{} must be positive, but is {}.", name, count));
}

Task<> ForEachIndexAsync(qsizetype count, int degreeOfParallelism, std::function<Task<>(qsizetype)> body,
                         CancellationToken token) {
    // This function is no coroutine, so a bad degree throws at the call itself and not from the
    // task.
    RequirePositive("degreeOfParallelism", degreeOfParallelism);
    const std::shared_ptr<SharedWork> work(new SharedWork{count, std::move(body), std::move(token)});
    std::vector<Task<>> lanes;
    // There are never more lanes than items, and a count of 0 starts none.
    for (qsizetype lane = 0; lane < std::min<qsizetype>(count, degreeOfParallelism); ++lane)
        lanes.push_back(Executor::Pool()->RunAsync([work] { return RunLaneAsync(work); }));
    return WhenAll(std::move(lanes));
}

QStringList FillWithEmptyString(QStringList texts, qsizetype newSize) {
    texts.resize(std::max(texts.size(), newSize));
    return texts;
}

} // namespace Korvid::EnumerationHelper
