/*
 * Awaits a write and passes its value through, or wraps its failure in a `DataManagerException`
 * together with the original exception.
 */
#include "data/writes/WriteErrors.h"

#include "foundation/errors/DataExceptions.h"
#include "framework/support/Format.h"

namespace Korvid {

Task<Value> ExplainFailureAsync(Task<Value> write, QString operation, QString failureText, QString ending) {
    try {
        // Awaiting inside the try is what brings the write's failure to these handlers.
        co_return co_await write;
    } catch (const PermissionException& error) {
        throw DataManagerException::New(Format("Operation of type '{}' denied.\\n{}", operation, error.Message()),
                                        std::current_exception());
    } catch (...) {
        throw DataManagerException::New(Format("{}\\n{}{}", failureText, MessageOf(std::current_exception()), ending),
                                        std::current_exception());
    }
}

} // namespace Korvid
