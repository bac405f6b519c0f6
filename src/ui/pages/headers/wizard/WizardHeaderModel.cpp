/*
 * Sets up a wizard header's colours and swaps its progress bar, which is replaced as a whole when
 * the steps change.
 */
#include "ui/pages/headers/wizard/WizardHeaderModel.h"

#include "ui/pages/kinds/wizard/progress/ProgressBarModel.h"

namespace Korvid {

WizardHeaderModel::WizardHeaderModel() : HeaderModelBase(ColorStyle::Positive) {
    // Matches the Positive default given to the base, so IsDefaultStyle starts out true.
    SetColorStyle(u"positive");
}

void WizardHeaderModel::GenerateNewProgressBar(const QStringList& ids, ApplicationStyle applicationStyle) {
    SetProgressBarModel(ids.isEmpty() ? EmptyProgressBar() : Make<Korvid::ProgressBarModel>(ids, applicationStyle));
}

std::shared_ptr<IProgressBarModel> WizardHeaderModel::EmptyProgressBar() {
    // One instance serves all wizard headers, so the property holds an object even without steps.
    static const std::shared_ptr<IProgressBarModel> empty =
        Make<Korvid::ProgressBarModel>(QStringList(), ApplicationStyle::General_IntensityWhite);
    return empty;
}

} // namespace Korvid
