/*
 * Fills in the texts of the error view: the header is the same for each error, and only the
 * description depends on the arguments.
 */
#include "screens/online_page/error/OnlinePageErrorViewModel.h"

#include "foundation/texts/Texts.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(OnlinePageErrorViewModel, "Tambrel.Screens", "OnlinePageErrorView");

void OnlinePageErrorViewModel::SetError(int code, const QString& description) {
    SetErrorHeader(Texts::HttpError(u"HttpError_Title"_s));
    if (!description.isEmpty()) {
        SetErrorDescription(description);
        return;
    }
    // Code 404 looks up HttpStatus_404; if that text is empty, the description is 404.
    const QString statusText = Texts::HttpError(u"HttpStatus_"_s + QString::number(code));
    SetErrorDescription(statusText.isEmpty() ? QString::number(code) : statusText);
}

} // namespace Korvid
