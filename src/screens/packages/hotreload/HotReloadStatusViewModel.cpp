/*
 * Supplies the disclaimer text that the status bar shows beside the model's state.
 */
#include "screens/packages/hotreload/HotReloadStatusViewModel.h"

#include "foundation/texts/Texts.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(HotReloadStatusViewModel, "Tambrel.Screens", "HotReloadStatusView");

// The empty string for other states also turns HasDisclaimer off.
QString HotReloadStatusViewModel::DisclaimerFor(HotReloadStatus status) {
    return status == HotReloadStatus::Idle
               ? Texts::General(u"HotReloadStatusModel_Disclaimer__experimental_feature_MESSAGE"_s)
               : QString();
}

} // namespace Korvid
