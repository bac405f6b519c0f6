#pragma once

#include "ui/pages/headers/abstract/HeaderModelBase.h"
#include "ui/pages/headers/wizard/IWizardHeaderModel.h"

namespace Korvid {

/// A wizard's header; it starts without a bar, in the positive colours. UI thread.
class WizardHeaderModel : public HeaderModelBase, public virtual IWizardHeaderModel {
    STORED_VALUE(QString, Title)
    STORED_VALUE(std::shared_ptr<IProgressBarModel>, ProgressBarModel, EmptyProgressBar())

public:
    WizardHeaderModel();

    void SetColorStyle(QStringView colorStyle) override { HeaderModelBase::SetColorStyle(colorStyle); }
    void GenerateNewProgressBar(const QStringList& ids, ApplicationStyle applicationStyle) override;

    /// The bar without steps that every wizard header shows while it has none; it never changes.
    static std::shared_ptr<IProgressBarModel> EmptyProgressBar();
};

} // namespace Korvid
