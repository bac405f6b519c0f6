/*
 * Puts the package size into the prompt's text once, at construction, and keeps the callback for
 * the continue command.
 */
#include "screens/packages/prompt/PreDownloadPromptViewModel.h"

#include "foundation/texts/ByteSizeText.h"
#include "foundation/texts/Texts.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(PreDownloadPromptViewModel, "Tambrel.Screens", "PreDownloadPromptView");

// onContinue must hold a callable, since ContinueCommand calls it unchecked.
PreDownloadPromptViewModel::PreDownloadPromptViewModel(std::optional<qint64> size, std::function<Task<>()> onContinue)
    : text_(Texts::General(u"PreDownloadPromptText"_s, ByteSizeText(size))), onContinue_(std::move(onContinue)) {}

} // namespace Korvid
