#pragma once

#include "ui/pages/kinds/wizard/progress/IProgressBarModel.h"

namespace Korvid {

/// One mark per step id, all in one colour. UI thread.
class ProgressBarModel : public ObservableObject, public IProgressBarModel {
public:
    /// The ids are not checked here: the wizard rejects a missing or repeated one before.
    ProgressBarModel(const QStringList& ids, ApplicationStyle applicationStyle);

    const ObjectList<ProgressIndicatorModel>& ProgressIndicators() const override { return indicators_; }
    void SelectActive(const QString& id) override;
    void SetSkipped(const QString& id) override;
    void SetPassed(const QString& id) override;
    void SetNew(const QString& id) override;
    void SetTitle(const QString& id, const QString& title) override;

private:
    /// Every mark of `id` (compared exactly); an unknown id changes nothing.
    void SetStatus(const QString& id, ProgressIndicatorState state);
    void UnsetActiveStatus();

    const ObjectList<ProgressIndicatorModel> indicators_;
};

} // namespace Korvid
