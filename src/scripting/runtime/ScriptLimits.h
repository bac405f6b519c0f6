#pragma once

/// Bounds on what crosses the script boundary, so that a faulty script gets an error and does not end the process.
namespace Korvid::ScriptLimits {

/// Of a copied tree. Native code walks and destroys trees recursively.
constexpr int MaxDepth = 256;

/// Of one copied array or tree. `new Array(4e9)` costs a script nothing.
constexpr int MaxValues = 5'000'000;

/// Of calls that go back and forth between a script and native code. Each failing level quotes the error of the
/// level below it, so the text of a stack overflow would fill the memory.
constexpr int MaxNestedNativeCalls = 64;

} // namespace Korvid::ScriptLimits
