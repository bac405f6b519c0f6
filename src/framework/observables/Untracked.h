#pragma once

#include "framework/support/Prelude.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Quillmark {

class Computation;

/// While it lives, what this thread reads is not reported to the computation in progress. Never held over a `co_await`.
class [[nodiscard]] Untracked {
public:
    Untracked();
    ~Untracked();
    Q_DISABLE_COPY_MOVE(Untracked)

private:
    const Computation* reader_;
    std::uint64_t run_;
};

/// Stores a computation's result. The computation does not depend on what the previous result's destructor reads.
template <class Type>
void ReplaceUntracked(std::optional<Type>& slot, std::type_identity_t<Type> result) {
    const Untracked untracked;
    slot.emplace(std::move(result));
}

/// How models and view-models are created: a derived value that calls it depends on the arguments, and not on whatever
/// the constructor reads.
template <class Type, class... Arguments>
std::shared_ptr<Type> Make(Arguments&&... arguments) {
    const Untracked untracked;
    return std::make_shared<Type>(std::forward<Arguments>(arguments)...);
}

} // namespace Quillmark
