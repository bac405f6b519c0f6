/*
 * Registers the provider, page and view-model of the signature dialog, and passes the module's ink
 * to the page, which renders the PNG with it.
 */
#include "ui/dialogs/signature/SignaturePadDialogModule.h"

#include "framework/components/ComponentRepository.h"
#include "ui/dialogs/signature/SignaturePadProvider.h"

namespace Korvid {

void SignaturePadDialogModule::AddSubcomponents(ComponentRepository& repository) {
    repository.AddComponent<SignaturePadProvider, ISignaturePadProvider>();
    repository.AddComponent<SignaturePadPage>(ink_);
    repository.AddComponent<SignaturePadViewModel>();
}

} // namespace Korvid
