#pragma once

#include "ui/elements/base/ElementModelBase.h"
#include "ui/elements/placeholder/PlaceholderStyle.h"

namespace Korvid {

/// A picture and a short text in an empty spot of a page: a script's "placeholderElement"
/// `{title, description, icon, style, actionAsync}`, or a text that code shows, such as the search page's hints.
/// Belongs to the UI thread.
class PlaceholderElementModel : public ElementModelBase {
    /// An icon key, a resource name or a path; empty for no picture.
    STORED_VALUE(QString, Icon)
    STORED_VALUE(QString, Description)
    STORED_VALUE(Korvid::PlaceholderStyle, Style, PlaceholderStyle::Small)

public:
    /// Text only, without an action, for code to fill.
    PlaceholderElementModel() = default;
    explicit PlaceholderElementModel(QString description) { SetDescription(std::move(description)); }

    /// `title` wins over `description`; a style that is not named exactly, letter case included, is `Undefined`. An
    /// update without `actionAsync` leaves the element without an action.
    void Update(const IJsObject& props, const IJsObject& children) override;

    /// The style of that exact name, else `Undefined`.
    static PlaceholderStyle ParseStyle(const QString& name);

private:
    /// A failure goes to the error page.
    static Task<> RunActionAsync(JsObjectPtr action);
};

} // namespace Korvid
