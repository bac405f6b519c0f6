#include "ui/pages/frame/error/ErrorPageModel.h"

#include "navigation/uris/NavigationUriBuilder.h"
#include "scripting/objects/CachedJsObject.h"

namespace Korvid {

ErrorPageModel::ErrorPageModel(QString title, QString description, QString code, QString callstack)
    : BasePageModel(*CachedJsObject::Empty(), NavigationUriBuilder(NavigationPageType::ErrorPage).Create()) {
    SetTitle(std::move(title));
    SetDescription(std::move(description));
    SetCode(std::move(code));
    SetCallstack(std::move(callstack));
}

} // namespace Korvid
