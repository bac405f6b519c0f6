/*
 * Stores a status-bar text colour on any QML object through an attached property, and finds the
 * one that applies to a page by walking from the page into the views it shows. The outermost wish
 * wins.
 */
#include "ui/pages/frame/views/StatusBar.h"

#include "ui/theme/hosting/ViewHost.h"

namespace Korvid {

namespace {

/// What a view shows: a host's view, or the one item of a content page's content.
const QQuickItem* ContentOf(const QQuickItem& view) {
    // A host without a view ends the search here; its own "contentItem" is not tried.
    if (const auto* host = qobject_cast<const ViewHost*>(&view))
        return host->View();
    if (const auto* content = view.property("contentItem").value<QQuickItem*>())
        return content;
    return nullptr;
}

} // namespace

void StatusBarAttached::SetTextColor(std::optional<StatusBarTextColor> color) {
    thread_.Check();
    if (color == textColor_)
        return;
    textColor_ = color;
    Q_EMIT textColorChanged();
}

void StatusBarAttached::SetTextColorCode(int color) {
    thread_.Check();
    // Any other number, -1 included, clears the wish.
    SetTextColor(color == int(StatusBarTextColor::Black)   ? std::optional(StatusBarTextColor::Black)
                 : color == int(StatusBarTextColor::White) ? std::optional(StatusBarTextColor::White)
                                                           : std::nullopt);
}

StatusBarAttached* StatusBar::qmlAttachedProperties(QObject* object) {
    return new StatusBarAttached(object);
}

std::optional<StatusBarTextColor> StatusBar::TextColorOf(const QObject* object) {
    // Passing false keeps a mere lookup from creating an attached object on each view it visits;
    // the setter passes true because it needs one.
    const auto* attached =
        object ? qobject_cast<StatusBarAttached*>(qmlAttachedPropertiesObject<StatusBar>(object, false)) : nullptr;
    return attached ? attached->TextColor() : std::nullopt;
}

void StatusBar::SetTextColor(QObject& object, std::optional<StatusBarTextColor> color) {
    qobject_cast<StatusBarAttached*>(qmlAttachedPropertiesObject<StatusBar>(&object, true))->SetTextColor(color);
}

std::optional<StatusBarTextColor> StatusBar::EffectiveTextColor(const QQuickItem* view) {
    // Depth 0 is the view itself, so a colour three contents down is still found and one four down
    // is not. The limit also ends a walk through views that contain each other.
    for (int depth = 0; view && depth < SearchDepth; ++depth, view = ContentOf(*view)) {
        if (const auto color = TextColorOf(view))
            return color;
    }
    return std::nullopt;
}

std::optional<StatusBarTextColor> StatusBar::EffectiveTextColorOfPage(const QQuickItem* page) {
    if (const auto color = TextColorOf(page))
        return color;
    // The count starts afresh at the page's content, so the page comes on top of the `SearchDepth`
    // views.
    return page ? EffectiveTextColor(ContentOf(*page)) : std::nullopt;
}

} // namespace Korvid
