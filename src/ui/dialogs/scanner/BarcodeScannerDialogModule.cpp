/*
 * Registers the scanner's parts with the component repository, from which they are later resolved.
 */
#include "ui/dialogs/scanner/BarcodeScannerDialogModule.h"

#include "framework/components/ComponentRepository.h"
#include "navigation/IViewServices.h"
#include "scripting/modules/ICustomizationInterfaceProvider.h"
#include "ui/dialogs/scanner/BarcodeScannerPage.h"
#include "ui/dialogs/scanner/BarcodeScannerProvider.h"
#include "ui/dialogs/scanner/CustomizingBarcode.h"

namespace Korvid {

void BarcodeScannerDialogModule::AddSubcomponents(ComponentRepository& repository) {
    repository.AddComponent<BarcodeScannerProvider, IBarcodeScannerProvider>();
    // Registered under its own type, by which the provider resolves it from a new container for
    // each dialog.
    repository.AddComponent<BarcodeScannerPage>();
    repository.AddComponent<CustomizingBarcode, ICustomizationInterfaceProvider, ICustomizingBarcode>();
}

} // namespace Korvid
