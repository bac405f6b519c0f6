#pragma once

#include "ui/pages/frame/PageLayout.h"
#include "ui/theme/hosting/ElementContainerChoice.h"

#include <QString>

#include <memory>

namespace Quillmark {
class ObservableObject;
}

namespace Korvid {

/// The colour of the status bar's text over the page's header.
enum class StatusBarTextColor { Black, White };
QML_ENUM(StatusBarTextColor, Black, White)

/// The view-model of a script page of any kind, as the page views see it. The getters are observable. UI thread.
class IBasePageViewModel {
public:
    virtual ~IBasePageViewModel() = default;

    /// The page type, "WithTabs:" with more than one tab or else ":", and the page's id, as "listPage:orders".
    virtual QString Id() const = 0;
    /// The header's view-model; null without a header.
    virtual std::shared_ptr<Quillmark::ObservableObject> HeaderModel() const = 0;
    /// The footer's view-model; that of the empty footer without one.
    virtual std::shared_ptr<Quillmark::ObservableObject> FooterModel() const = 0;
    /// True while the page's generator runs and its structure is applied, so that the grid keeps its cards still.
    virtual bool IsUpdatingLayoutData() const = 0;
    virtual Korvid::PageLayout PageLayout() const = 0;
    /// The frame of the page's elements: a card for the wrapped style, none for the plain one.
    virtual ElementContainerKind ElementContainerTemplateSelector() const = 0;
    virtual StatusBarTextColor StatusBarTextColorStyle() const = 0;
};

} // namespace Korvid
