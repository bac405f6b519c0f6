#pragma once

#include "framework/commands/Commands.h"
#include "packages/hotreload/HotReloadStatusModel.h"

#include <qqmlregistration.h>

namespace Korvid {

/// The development server's state in the notification strip, with a button that hides it for the rest of the run.
/// Belongs to the UI thread.
class HotReloadStatusViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Status, HotReloadStatusModel::Name(model_->Status()))
    DERIVED_PROPERTY(QString, Message, model_->Message())
    DERIVED_PROPERTY(bool, HasProgress, model_->HasProgress())
    /// From 0 to 1; 0 without progress.
    DERIVED_PROPERTY(double, Progress, model_->HasProgress() ? model_->Progress() : 0)
    /// Only while nothing happens; empty otherwise.
    DERIVED_PROPERTY(QString, Disclaimer, DisclaimerFor(model_->Status()))
    DERIVED_PROPERTY(bool, HasDisclaimer, !Disclaimer().isEmpty())
    COMMAND(CloseCommand, model_->SetVisible(false))

public:
    explicit HotReloadStatusViewModel(std::shared_ptr<HotReloadStatusModel> model) : model_(std::move(model)) {}

private:
    static QString DisclaimerFor(HotReloadStatus status);

    const std::shared_ptr<HotReloadStatusModel> model_;
};

} // namespace Korvid
