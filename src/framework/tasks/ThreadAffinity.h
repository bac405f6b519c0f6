#pragma once

#include <QtGlobal>

#include <thread>

namespace Quillmark {

/// Remembers the thread that owns an object: the one that constructs it.
class ThreadAffinity {
public:
    bool IsCurrent() const { return owner_ == std::this_thread::get_id(); }
    void Check() const { Q_ASSERT_X(IsCurrent(), "ThreadAffinity", "an object was used outside its own thread"); }

private:
    std::thread::id owner_ = std::this_thread::get_id();
};

} // namespace Quillmark
