#pragma once

#include "framework/errors/Exception.h"

namespace Korvid {

/// A script threw, or a script's promise was rejected. The message is what the script said, for the user; where it
/// threw is in the stack trace, for the log.
class JavaScriptException : public Exception {
public:
    /// `where`: one line for each further property of the thrown value, such as its line and column.
    JavaScriptException(QString message, QString stack, std::exception_ptr inner = nullptr, QString where = {})
        : Exception(std::move(message), std::move(inner)), stack_(std::move(stack)), where_(std::move(where)) {}

    /// The script's stack; a null text when the thrown value had none.
    const QString& Stack() const { return stack_; }
    /// Where the script threw, then its stack.
    QString StackTrace() const override { return where_ + stack_ + u"\n--- JS to native transition ---\n"_s; }
    QString ToString() const { return Message() + u'\n' + StackTrace(); }

private:
    QString stack_;
    QString where_;
};

} // namespace Korvid
