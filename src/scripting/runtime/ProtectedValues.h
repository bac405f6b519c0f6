#pragma once

#include <JavaScriptCore/JSValueRef.h>

#include <span>
#include <vector>

namespace Korvid {

/// A list of script values that the collector leaves alone for as long as the list lives. Script thread.
class ProtectedValues {
public:
    explicit ProtectedValues(JSContextRef context) : context_(context) {}
    ProtectedValues(const ProtectedValues&) = delete;
    ProtectedValues& operator=(const ProtectedValues&) = delete;
    ~ProtectedValues() {
        for (const JSValueRef value : values_)
            JSValueUnprotect(context_, value);
    }

    JSValueRef Add(JSValueRef value) {
        values_.push_back(value);
        JSValueProtect(context_, value);
        return value;
    }

    std::span<const JSValueRef> All() const { return values_; }

private:
    JSContextRef context_;
    std::vector<JSValueRef> values_;
};

} // namespace Korvid
