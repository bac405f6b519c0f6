#pragma once

#include "framework/commands/Commands.h"
#include "framework/observables/ObservableObject.h"
#include "framework/observables/ViewProperty.h"

#include <qqmlregistration.h>

namespace Korvid {

/// A text in the notification strip that the user may close. Belongs to the UI thread.
class DisclaimerViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    VIEW_PROPERTY(QString, Disclaimer, Disclaimer, CONSTANT)
    COMMAND(CloseCommand, close_())

public:
    DisclaimerViewModel(QString disclaimer, std::function<void()> close)
        : disclaimer_(std::move(disclaimer)), close_(std::move(close)) {}

    const QString& Disclaimer() const { return disclaimer_; }

private:
    const QString disclaimer_;
    const std::function<void()> close_;
};

} // namespace Korvid
