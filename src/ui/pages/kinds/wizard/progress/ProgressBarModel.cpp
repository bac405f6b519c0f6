/*
 * Keeps a fixed list of marks, built once from the step ids, and changes a mark's state or title
 * by walking the list for its id. State changes by id go through one helper; selecting a step also
 * clears the mark that was active.
 */
#include "ui/pages/kinds/wizard/progress/ProgressBarModel.h"

namespace Korvid {
namespace {

ObjectList<ProgressIndicatorModel> IndicatorsFor(const QStringList& ids, ApplicationStyle applicationStyle) {
    ObjectList<ProgressIndicatorModel> indicators;
    indicators.reserve(ids.size());
    for (const QString& id : ids)
        indicators.append(Make<ProgressIndicatorModel>(id, applicationStyle));
    return indicators;
}

} // namespace

ProgressBarModel::ProgressBarModel(const QStringList& ids, ApplicationStyle applicationStyle)
    : indicators_(IndicatorsFor(ids, applicationStyle)) {}

// The order matters: clearing after setting would turn the new mark to Pass as well. With a Active
// and b New, selecting b gives a Pass and b Active. An unknown id still ends the active mark,
// leaving none.
void ProgressBarModel::SelectActive(const QString& id) {
    UnsetActiveStatus();
    SetStatus(id, ProgressIndicatorState::Active);
}

void ProgressBarModel::SetSkipped(const QString& id) {
    SetStatus(id, ProgressIndicatorState::Skipped);
}

void ProgressBarModel::SetPassed(const QString& id) {
    SetStatus(id, ProgressIndicatorState::Pass);
}

void ProgressBarModel::SetNew(const QString& id) {
    SetStatus(id, ProgressIndicatorState::New);
}

void ProgressBarModel::SetTitle(const QString& id, const QString& title) {
    for (const auto& indicator : indicators_) {
        if (indicator->Id() == id)
            indicator->SetTitle(title);
    }
}

void ProgressBarModel::SetStatus(const QString& id, ProgressIndicatorState state) {
    for (const auto& indicator : indicators_) {
        if (indicator->Id() == id)
            indicator->SetState(state);
    }
}

void ProgressBarModel::UnsetActiveStatus() {
    for (const auto& indicator : indicators_) {
        if (indicator->State() == ProgressIndicatorState::Active)
            indicator->SetState(ProgressIndicatorState::Pass);
    }
}

} // namespace Korvid
