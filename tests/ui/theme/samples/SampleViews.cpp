/*
 * Ties the sample view-models to views of the QML module Tambrel.Samples.
 */
#include "ui/theme/hosting/ViewRegistry.h"
#include "ui/theme/samples/NoteViewModel.h"
#include "ui/theme/samples/QuestionViewModel.h"
#include "ui/theme/samples/SampleViewModels.h"

namespace Korvid {

REGISTER_VIEW(NoteViewModel, "Tambrel.Samples", "NoteView");
// A second view for the same type, told from the first by the extra key "short".
REGISTER_VIEW(NoteViewModel, "Tambrel.Samples", "ShortNoteView", "short");
REGISTER_VIEW(ReplyViewModel, "Tambrel.Samples", "NoteView");
REGISTER_VIEW(ListNoteViewModel, "Tambrel.Samples", "ListNoteView");
REGISTER_VIEW(OrderViewModel, "Tambrel.Samples", "OrderView");
REGISTER_VIEW(QuestionViewModel, "Tambrel.Samples", "QuestionView");
// The view is named by a string, so the compiler does not check that it exists.
REGISTER_VIEW(CaptionViewModel, "Tambrel.Samples", "NoSuchView");

} // namespace Korvid
