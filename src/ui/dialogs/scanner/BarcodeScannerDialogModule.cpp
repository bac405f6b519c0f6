#include "ui/dialogs/scanner/BarcodeScannerDialogModule.h"

#include "framework/components/ComponentRepository.h"
#include "ui/dialogs/scanner/BarcodeScannerPage.h"
#include "ui/dialogs/scanner/BarcodeScannerProvider.h"

namespace Korvid {

void BarcodeScannerDialogModule::AddSubcomponents(ComponentRepository& repository) {
    repository.AddComponent<BarcodeScannerProvider, IBarcodeScannerProvider>();
    repository.AddComponent<BarcodeScannerPage>();
}

} // namespace Korvid
