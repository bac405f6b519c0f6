#pragma once

#include <memory>
#include <stop_token>

namespace DevHub {

/// Holds answers back until a test opens it. Copies are the same gate; any thread may use it.
class Gate {
public:
    Gate();

    /// Whether an answer has come as far as the gate.
    bool IsReached() const;
    void Open() const;
    /// Blocks until the gate is open. Throws ConnectionDropped if the connection closes first.
    void Pass(const std::stop_token& closing) const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace DevHub
