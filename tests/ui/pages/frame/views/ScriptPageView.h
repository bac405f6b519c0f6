#pragma once

#include "ui/pages/footers/FooterFactory.h"
#include "ui/pages/frame/BasePageViewModel.h"
#include "ui/pages/frame/PageHostTest.h"
#include "ui/pages/headers/HeaderFactory.h"
#include "ui/services/edits/EditService.h"

namespace Korvid {

/// The view-model of the tests' "notePage", which shows the base page view.
class NotePageViewModel : public BasePageViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    NotePageViewModel(const std::shared_ptr<ObservableObject>&, std::shared_ptr<NotePageModel> model)
        : BasePageViewModel(std::move(model)) {}
};

/// The factories of headers and footers and the edit service, which footers follow, as start-up registers them.
struct PageFrameFactories {
    ScopedService edits{Service::EditService, Make<EditService>()};
    ScopedService headers{Service::UiPageHeaderFactory, std::make_shared<HeaderFactory>()};
    ScopedService footers{Service::UiPageFooterFactory, std::make_shared<FooterFactory>()};
};

/// A generator of a "notePage" with `props.count` note cards c0, c1, ..., each leading to `props.actionUri` if given.
inline constexpr char NoteListGenerator[] = R"((async (props) => ({
    type: 'notePage', props: { id: 'notes' },
    children: Array.from({ length: props.count }, (_, i) =>
        ({ type: 'noteCard', id: 'c' + i, props: { title: 'Card ' + i + (globalThis.titleSuffix || ''), text: 'Line of c' + i, actionUri: props.actionUri } }))
})))";

} // namespace Korvid
