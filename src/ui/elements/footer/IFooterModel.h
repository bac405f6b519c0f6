#pragma once

#include "framework/commands/ICommand.h"
#include "framework/observables/ObservableObject.h"

namespace Korvid {

class IJsObject;

/// The strip at the bottom of an element's card, made from the element's `footer` prop, whose `type` names its kind.
/// The element owns it. Belongs to the UI thread.
class IFooterModel : public ObservableObject {
public:
    /// Reads the footer's object again; the element calls it while the footer keeps its kind.
    virtual void Update(const IJsObject& props) = 0;
};

/// What every footer's view-model offers besides its own properties.
class IFooterViewModel {
public:
    virtual ~IFooterViewModel() = default;

    /// What a tap on the footer as a whole runs; null for a footer that only its own controls act on.
    virtual std::shared_ptr<ICommand> Command() const = 0;
};

} // namespace Korvid
