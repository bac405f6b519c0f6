#pragma once

#include "foundation/colors/ColorStyle.h"
#include "framework/observables/ObservableObject.h"
#include "ui/pages/kinds/wizard/progress/ProgressIndicatorState.h"

namespace Korvid {

/// The progress mark of one intermediate wizard step. UI thread.
class ProgressIndicatorModel : public ObservableObject {
    STORED_VALUE(ProgressIndicatorState, State, ProgressIndicatorState::New)
    /// The step's caption once the step has been on screen: what a screen reader names the mark by. Empty before.
    STORED_VALUE(QString, Title)

public:
    ProgressIndicatorModel(QString id, ApplicationStyle applicationStyle)
        : id_(std::move(id)), applicationStyle_(applicationStyle) {}

    const QString& Id() const { return id_; }
    ApplicationStyle GetApplicationStyle() const { return applicationStyle_; }

private:
    const QString id_;
    const ApplicationStyle applicationStyle_;
};

} // namespace Korvid
