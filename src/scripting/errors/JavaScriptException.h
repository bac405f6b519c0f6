#pragma once

#include "framework/errors/Exception.h"

namespace Korvid {

/// A script threw, or a script's promise was rejected.
class JavaScriptException : public Exception {
public:
    JavaScriptException(QString message, QString stack, std::exception_ptr inner = nullptr)
        : Exception(std::move(message), std::move(inner)), stack_(std::move(stack)) {}

    /// The script's stack; a null text when the thrown value had none.
    const QString& Stack() const { return stack_; }
    QString StackTrace() const override { return stack_ + u"\n--- JS to native transition ---\n"_s; }
    QString ToString() const { return Message() + u'\n' + StackTrace(); }

private:
    QString stack_;
};

} // namespace Korvid
