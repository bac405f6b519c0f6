#pragma once

#include "framework/commands/Commands.h"
#include "navigation/uris/NavigationUri.h"
#include "ui/pages/headers/detailed/DetailedHeaderViewModel.h"

#include <functional>

namespace Korvid {

/// The bar that stands in the shell for a details page that was left: the page header's own titles, which it follows
/// while it is shown, a button that returns to the page and one that drops the bar. Its colours are taken once, when
/// it is made. UI thread.
class DetailedHeaderMinimizedViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_OBJECT(LabelViewModel, Title1, header_->Title1())
    DERIVED_OBJECT(LabelViewModel, Title2, header_->Title2())
    /// The third title as the desktop joins it to the second.
    DERIVED_OBJECT(LabelViewModel, Title3, header_->Title3Desktop())
    STORED_PROPERTY(Korvid::ApplicationStyle, TitleApplicationStyle)
    STORED_PROPERTY(Korvid::ApplicationStyle, TitleApplicationStyle2)
    STORED_PROPERTY(Korvid::ApplicationStyle, BackButtonBackgroundColorApplicationStyle)
    STORED_PROPERTY(Korvid::ApplicationStyle, BackButtonFillColorApplicationStyle)
    STORED_PROPERTY(Korvid::ApplicationStyle, BackgroundApplicationStyle)
    COMMAND(CloseButtonCommand, close_())
    /// Returns to the page, then drops the bar. A second tap meanwhile does nothing.
    COMMAND(RestoreButtonCommand, RestoreViewAsync())

public:
    /// `close` removes the bar from the shell.
    DetailedHeaderMinimizedViewModel(std::shared_ptr<DetailedHeaderViewModel> header,
                                     NavigationUri maximizedNavigationUri, std::function<void()> close);

private:
    Task<> RestoreViewAsync();

    const std::shared_ptr<DetailedHeaderViewModel> header_;
    const NavigationUri maximizedNavigationUri_;
    const std::function<void()> close_;
};

} // namespace Korvid
