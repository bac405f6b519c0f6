#include "framework/tasks/ApplicationClosing.h"

#include "framework/errors/Exception.h"

#include <atomic>

namespace Quillmark {
namespace {

std::atomic<bool> hasBegun{false};

} // namespace

void ApplicationClosing::Begin() {
    hasBegun = true;
}

void ApplicationClosing::End() {
    hasBegun = false;
}

bool ApplicationClosing::HasBegun() {
    return hasBegun;
}

void ApplicationClosing::ThrowIfClosing(const std::exception_ptr& cause) {
    if (hasBegun)
        throw OperationCanceledException(u"The application closed."_s, cause);
}

void ApplicationClosing::ThrowMissing(const QString& message) {
    if (hasBegun)
        throw ObjectDisposedException(message);
    throw InvalidOperationException(message);
}

bool ApplicationClosing::IsEndedByClose(const std::exception_ptr& error) {
    if (!hasBegun)
        return false;
    for (std::exception_ptr current = error; current;) {
        if (IsCancellation(current) || ExceptionAs<ObjectDisposedException>(current))
            return true;
        const auto* ours = ExceptionAs<Exception>(current);
        current = ours ? ours->InnerException() : nullptr;
    }
    return false;
}

} // namespace Quillmark
