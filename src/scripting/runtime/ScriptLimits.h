#pragma once

#include <chrono>
#include <cstddef>

/// Bounds on what crosses the script boundary, so that a faulty script gets an error and does not end the process.
namespace Korvid::ScriptLimits {

/// Of a copied tree. Native code walks and destroys trees recursively.
constexpr int MaxDepth = 256;

/// Of one copied array or tree. `new Array(4e9)` costs a script nothing.
constexpr int MaxValues = 5'000'000;

/// Of calls that go back and forth between a script and native code. Each failing level quotes the error of the
/// level below it, so the text of a stack overflow would fill the memory.
constexpr int MaxNestedNativeCalls = 64;

/// Of the arguments of one call of a script function from native code. Beyond it the engine's own bound is the size of
/// its stack, which fails the call or not as the stack happens to stand.
constexpr size_t MaxCallArguments = 65535;

/// Of the processor time that one call into the scripts may take, with the promise jobs that it runs: long enough for
/// a loop over many thousands of records, short enough that an endless loop fails its page instead of holding the
/// script thread for good. A script that awaits is not running, and its wait does not count.
constexpr std::chrono::seconds MaxRunTime{60};

} // namespace Korvid::ScriptLimits
