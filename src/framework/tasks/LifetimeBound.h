#pragma once

#include <memory>

namespace Quillmark {

/// Base of objects whose member coroutines end with them. When such an object dies during an await, the coroutine is
/// not resumed: its locals are destroyed, no catch block runs, and its task is cancelled. So a local's destructor must
/// not use `this`, and a coroutine that has to finish holds a `shared_ptr` to its object.
///
/// The object must be destroyed on the thread where its coroutines run.
class LifetimeBound {
public:
    /// Expires when this object is destroyed.
    std::weak_ptr<const void> Lifetime() const { return token_; }

protected:
    LifetimeBound() = default;
    LifetimeBound(const LifetimeBound&) {}
    LifetimeBound& operator=(const LifetimeBound&) { return *this; }
    ~LifetimeBound() = default;

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};

} // namespace Quillmark
