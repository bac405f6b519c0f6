#include "scripting/errors/NativeEnd.h"

#include "framework/errors/Exception.h"
#include "scripting/errors/JavaScriptException.h"

namespace Korvid {

std::exception_ptr NativeEndIn(const QString& stack) {
    if (stack.contains(u"--- Native to JS transition (Quillmark.OperationCanceledException)---"_s))
        return std::make_exception_ptr(OperationCanceledException());
    if (stack.contains(u"--- Native to JS transition (Quillmark.ObjectDisposedException)---"_s))
        return std::make_exception_ptr(ObjectDisposedException(u"The object has gone."_s));
    return nullptr;
}

std::exception_ptr ForNativeCaller(JavaScriptException error) {
    if (!IsCancellation(error.InnerException()))
        return std::make_exception_ptr(std::move(error));
    QString message = error.Message();
    return std::make_exception_ptr(
        OperationCanceledException(std::move(message), std::make_exception_ptr(std::move(error))));
}

QString TransitionTypeOf(const std::exception_ptr& error) {
    for (std::exception_ptr current = error; current;) {
        if (IsCancellation(current) || ExceptionAs<ObjectDisposedException>(current))
            return TypeNameOf(current);
        const auto* ours = ExceptionAs<Exception>(current);
        current = ours ? ours->InnerException() : nullptr;
    }
    return TypeNameOf(error);
}

} // namespace Korvid
