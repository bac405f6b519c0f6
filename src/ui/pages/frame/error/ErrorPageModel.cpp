#include "ui/pages/frame/error/ErrorPageModel.h"

#include "framework/observables/ChangeBatch.h"
#include "navigation/uris/NavigationUriBuilder.h"
#include "scripting/objects/CachedJsObject.h"

namespace Korvid {

ErrorPageModel::ErrorPageModel(QString title, QString description, QString code, QString callstack)
    : BasePageModel(*CachedJsObject::Empty(), NavigationUriBuilder(NavigationPageType::ErrorPage).Create()) {
    SetTitle(std::move(title));
    SetDescription(std::move(description));
    SetCode(std::move(code));
    SetCallstack(std::move(callstack));
    // What the host reads of any page: elements without cards, tabs that could be swiped.
    SetElementStyle(ElementStyle::Plain);
    SetAreTabsSwipeable(true);
}

void ErrorPageModel::ShowInsteadOf(const ErrorPageModel& failure) {
    // One change for the page, whose report follows all four texts.
    const ChangeBatch batch;
    SetTitle(failure.Title());
    SetDescription(failure.Description());
    SetCode(failure.Code());
    SetCallstack(failure.Callstack());
}

} // namespace Korvid
