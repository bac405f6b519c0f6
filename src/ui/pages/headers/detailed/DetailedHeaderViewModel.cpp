/*
 * Makes the title labels of a detailed header out of the model's list of lines. Each label is
 * built anew from the list, and a line that is not there becomes a label with empty text, so views
 * need no null check.
 */
#include "ui/pages/headers/detailed/DetailedHeaderViewModel.h"

#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(DetailedHeaderViewModel, "Tambrel.Pages", "DetailedHeaderView");
namespace {

// Zero-width no-break spaces keep the bullet on the line of the text after it.
constexpr QStringView Separator = u"\uFEFF \u2022 \uFEFF";

} // namespace

DetailedHeaderViewModel::DetailedHeaderViewModel(std::shared_ptr<IDetailedHeaderModel> model)
    : TabbedHeaderViewModel(model), model_(std::move(model)) {}

std::shared_ptr<LabelViewModel> DetailedHeaderViewModel::GetOptionalTitle(const QStringList& titles, qsizetype index) {
    return Make<LabelViewModel>(index < titles.size() ? titles[index] : QString(u""_s));
}

std::shared_ptr<LabelViewModel> DetailedHeaderViewModel::GetTitle3Desktop(const QStringList& titles) {
    if (titles.size() != 3)
        return Make<LabelViewModel>(u""_s);
    // \"Order\", \"Open\", \"Today\" gives a bullet and \"Today\"; with a second title of only
    // spaces it gives \"Today\" alone. The trimming serves the test only: the third title is shown
    // as written.
    const bool bothPresent = !titles[1].trimmed().isEmpty() && !titles[2].trimmed().isEmpty();
    return Make<LabelViewModel>((bothPresent ? Separator.toString() : QString(u""_s)) + titles[2]);
}

} // namespace Korvid
