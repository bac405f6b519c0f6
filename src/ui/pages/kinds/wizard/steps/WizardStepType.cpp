/*
 * Maps step kinds and save reasons to fixed names, each enumerator to a text spelled like itself.
 */
#include "ui/pages/kinds/wizard/steps/WizardStepType.h"

#include "framework/support/Prelude.h"

namespace Korvid {

QString WizardStepTypeName(WizardStepType type) {
    switch (type) {
    case WizardStepType::FirstStep:
        return u"FirstStep"_s;
    case WizardStepType::IntermediateStep:
        return u"IntermediateStep"_s;
    case WizardStepType::FinalStep:
        return u"FinalStep"_s;
    }
    // Only a value outside the enumeration gets here, such as one cast from 3, and gives a null
    // string.
    return {};
}

QString SaveContextName(SaveContext context) {
    switch (context) {
    case SaveContext::next:
        return u"next"_s;
    case SaveContext::back:
        return u"back"_s;
    case SaveContext::close:
        return u"close"_s;
    }
    return {};
}

} // namespace Korvid
