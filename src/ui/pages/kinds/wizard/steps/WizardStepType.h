#pragma once

#include <QString>

namespace Korvid {

/// The kind of a wizard's step. The names are what the placeholder and the wizard's views compare.
enum class WizardStepType { FirstStep = 0, IntermediateStep = 1, FinalStep = 2 };

/// Why a step's action or the wizard's save runs; the names are the texts that the script receives.
enum class SaveContext { next = 0, back = 1, close = 2 };

QString WizardStepTypeName(WizardStepType type);
QString SaveContextName(SaveContext context);

} // namespace Korvid
