/*
 * Registers SamplePageView from Tambrel.ShellSamples as the view for SamplePage.
 */
#include "ui/shell/samples/SamplePage.h"

#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(SamplePage, "Tambrel.ShellSamples", "SamplePageView");

} // namespace Korvid
