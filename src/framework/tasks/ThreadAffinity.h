#pragma once

#include "framework/support/Prelude.h"

#include <QtGlobal>

#include <atomic>
#include <thread>

namespace Quillmark {

/// Remembers the thread that owns an object: the one that constructs it, or, for an object built on one thread to live
/// on another, the first that checks.
class ThreadAffinity {
public:
    struct FirstUse {};

    ThreadAffinity() : owner_(std::this_thread::get_id()) {}
    explicit ThreadAffinity(FirstUse) {}

    bool IsCurrent() const {
        const auto current = std::this_thread::get_id();
        std::thread::id unbound;
        return owner_.compare_exchange_strong(unbound, current) || unbound == current;
    }
    void Check() const { Q_ASSERT_X(IsCurrent(), "ThreadAffinity", "an object was used outside its own thread"); }

private:
    mutable std::atomic<std::thread::id> owner_;
};

} // namespace Quillmark
