#include "ui/dialogs/bankcard/BankCardReaderDialogModule.h"

#include "framework/components/ComponentRepository.h"
#include "navigation/IViewServices.h"
#include "platform/cardreader/PcscCardReader.h"
#include "platform/cardreader/PcscCardReaders.h"
#include "ui/dialogs/bankcard/BankCardReaderPage.h"
#include "ui/dialogs/bankcard/BankCardReaderProvider.h"

namespace Korvid {

void BankCardReaderDialogModule::AddSubcomponents(ComponentRepository& repository) {
    repository.AddComponent<BankCardReaderProvider, ICustomizationInterfaceProvider>();
    repository.AddComponent<BankCardReaderPage>();
    repository.AddComponent<BankCardReaderViewModel>();
    repository.AddComponent<EcCardReader>();
    repository.AddComponent<PcscCardReaders, IMultiCardReaderInterface>();
    // The one reader chosen by id; nothing here asks for it.
    repository.AddComponent<PcscCardReader, ICardReaderInterface>();
}

} // namespace Korvid
