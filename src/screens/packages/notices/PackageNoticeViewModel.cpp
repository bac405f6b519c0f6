/*
 * Builds a notice's text and automation id once, at construction, and closes the application on
 * request.
 */
#include "screens/packages/notices/PackageNoticeViewModel.h"

#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "platform/desktop/IPlatformServices.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(PackageNoticeViewModel, "Tambrel.Screens", "PackageNoticeView");

// "SyncDelayedIssue" gives the id "SyncDelayedIssueLabel". Trimming drops blanks left at the ends,
// for instance by an empty detail.
PackageNoticeViewModel::PackageNoticeViewModel(const QString& name, const QString& textKey, const QString& detail)
    : text_(Texts::General(textKey, detail).trimmed()), textName_(name + u"Label"_s) {}

void PackageNoticeViewModel::CloseApp() {
    Service::PlatformServices->CloseApplication();
}

} // namespace Korvid
