#pragma once

#include "foundation/colors/ColorStyle.h"
#include "ui/pages/headers/abstract/IPageHeaderModel.h"
#include "ui/pages/kinds/wizard/progress/IProgressBarModel.h"

#include <QStringList>

namespace Korvid {

/// The header of a wizard page: the current step's title and the progress of the intermediate steps. The wizard page
/// model owns it. UI thread.
class IWizardHeaderModel : public virtual IPageHeaderModel {
public:
    virtual QString Title() const = 0;
    virtual bool SetTitle(QString title) = 0;
    virtual std::shared_ptr<IProgressBarModel> ProgressBarModel() const = 0;
    /// "positive" gives the default look, any other text the white one.
    virtual void SetColorStyle(QStringView colorStyle) = 0;
    /// A new bar for the steps `ids`; without ids the header shows no bar.
    virtual void GenerateNewProgressBar(const QStringList& ids, ApplicationStyle applicationStyle) = 0;
};

} // namespace Korvid
