#pragma once

#include "ui/elements/base/ElementModelBase.h"
#include "ui/pages/kinds/wizard/placeholder/IStepWithPlaceholder.h"

namespace Korvid {

/// The one element of a wizard's welcome or closing step, following that step's texts. The step's tab holds it and
/// the step holds the tab, so it keeps only a weak link back. UI thread.
class PlaceholderModel : public ElementModelBase {
    DERIVED_VALUE(QString, Icon, Read(&IStepWithPlaceholder::Icon))
    DERIVED_VALUE(QString, Subtitle1, Read(&IStepWithPlaceholder::Subtitle1))
    DERIVED_VALUE(QString, Subtitle2, Read(&IStepWithPlaceholder::Subtitle2))
    DERIVED_VALUE(QString, WhatsNextText, Read(&IStepWithPlaceholder::WhatsNextText))

public:
    /// `stepType` is "FirstStep" or "FinalStep".
    PlaceholderModel(const std::shared_ptr<IStepWithPlaceholder>& step, QString stepType)
        : step_(step), stepType_(std::move(stepType)) {}

    const QString& StepType() const { return stepType_; }

    /// Made by code: there are no props.
    void Update(const IJsObject&, const IJsObject&) override {}

private:
    /// Empty once the step is gone.
    QString Read(QString (IStepWithPlaceholder::*text)() const) const;

    const std::weak_ptr<IStepWithPlaceholder> step_;
    const QString stepType_;
};

} // namespace Korvid
