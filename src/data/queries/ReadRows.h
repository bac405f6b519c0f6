#pragma once

#include "database/facades/IDatabaseManagerLocal.h"
#include "database/rows/RowReader.h"

namespace Korvid {

/// Whether a read waits for the synchronization to finish what it is writing.
enum class ReadTiming { AtOnce, WhenSettled };

/// Runs `read(const RowReader&)` on the database thread and gives its result. It must own what it uses.
template <class Read, class Result = std::invoke_result_t<Read&, const RowReader&>>
Task<Result> ReadRowsAsync(std::shared_ptr<IDatabaseManagerLocal> database, Read read,
                           ReadTiming timing = ReadTiming::AtOnce) {
    const auto result = std::make_shared<std::optional<Result>>();
    auto work = [result, read = std::move(read)](const RowReader& rows) { result->emplace(read(rows)); };
    const Task<> done = timing == ReadTiming::AtOnce ? database->WithRowReaderAsync(std::move(work))
                                                     : database->WithSettledRowReaderAsync(std::move(work));
    // A waiting read must not keep the database open.
    database.reset();
    co_await done;
    co_return std::move(**result);
}

} // namespace Korvid
