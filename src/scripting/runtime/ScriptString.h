#pragma once

#include <QString>

#include <JavaScriptCore/JSStringRef.h>

namespace Korvid {

/// Owns one string of the script runtime.
class ScriptString {
public:
    explicit ScriptString(QStringView text)
        : string_(JSStringCreateWithCharacters(reinterpret_cast<const JSChar*>(text.utf16()), text.size())) {}
    explicit ScriptString(JSStringRef adopted) : string_(adopted) {}
    ScriptString(const ScriptString&) = delete;
    ScriptString& operator=(const ScriptString&) = delete;
    ~ScriptString() { JSStringRelease(string_); }

    operator JSStringRef() const { return string_; }

    /// Never a null text: that stands for the script's null.
    QString ToText() const {
        const auto length = static_cast<qsizetype>(JSStringGetLength(string_));
        if (length == 0)
            return QStringLiteral("");
        return QString(reinterpret_cast<const QChar*>(JSStringGetCharactersPtr(string_)), length);
    }

private:
    JSStringRef string_;
};

} // namespace Korvid
