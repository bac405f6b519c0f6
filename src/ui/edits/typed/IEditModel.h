#pragma once

#include "framework/tasks/Task.h"

namespace Korvid {

/// An edit's value of type T as its view-model and composite edits reach it. Belongs to the UI thread.
template <class T>
class IEditModel {
public:
    virtual ~IEditModel() = default;

    /// Observable.
    virtual T Value() const = 0;
    /// Nothing happens for the value that the edit holds already. Otherwise the value is stored and, as the flags ask,
    /// shown as text, announced, validated and committed.
    virtual Task<> AssignNewValueAsync(T value, bool validate, bool triggerValueChanged, bool executeValueCommitted,
                                       bool assignNewText) = 0;
};

} // namespace Korvid
