#pragma once

#include "scripting/modules/NativeFunction.h"

namespace Korvid {

/// One row of a module's table: a name, then whatever makes a NativeFunction. Scripts see the name with a lower-case
/// first letter.
struct ScriptMethod {
    template <class... Parts>
    ScriptMethod(const char* name, Parts... parts) : Name(QString::fromLatin1(name)), Function(std::move(parts)...) {}

    QString Name;
    NativeFunction Function;
};

/// What a script gets from `require("name/version")`:
///
///     {.Name = "clipboard",
///      .Wrapper = ":/script_api/clipboard.js",
///      .Methods = {
///          {"HasText", this, &Clipboard::HasText},
///          {"SetTextAsync", this, &Clipboard::SetTextAsync, Executor::Ui()},
///          {"MaxLength", [] { return 4096; }},
///      }}
struct ScriptModule {
    QString Name;
    /// All of them give the same object.
    QStringList Versions = {u"v1"_s};

    /// The path of a script that sets `exports.wrapNativeInterface = (nativeInterface, global, options) => module`.
    /// Without one, the module is the object of the methods.
    QString Wrapper;
    /// Instead of a wrapper: the path of a script that extends the object of the methods, its `exports`.
    QString AddOn;
    /// For the wrapper.
    ValueMap Options;

    std::vector<ScriptMethod> Methods;
};

} // namespace Korvid
