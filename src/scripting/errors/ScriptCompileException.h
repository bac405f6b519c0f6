#pragma once

#include "framework/errors/Exception.h"

namespace Korvid {

/// A script that does not compile. The message says what is wrong, for the user; where it is wrong is in the stack
/// trace, for the log.
class ScriptCompileException : public InvalidOperationException {
public:
    ScriptCompileException(QString message, QString where)
        : InvalidOperationException(std::move(message)), where_(std::move(where)) {}

    QString StackTrace() const override { return where_; }

private:
    QString where_;
};

} // namespace Korvid
