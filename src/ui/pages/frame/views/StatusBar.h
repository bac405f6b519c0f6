#pragma once

#include "framework/observables/ViewProperty.h"
#include "framework/tasks/ThreadAffinity.h"
#include "ui/pages/frame/IBasePageViewModel.h"

#include <QObject>
#include <QQuickItem>

#include <optional>

namespace Korvid {

/// What a page or view asks of the status bar above it: `StatusBar.textColor: StatusBarTextColor.White`. Belongs to
/// the UI thread.
class StatusBarAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    /// A value of StatusBarTextColor, or -1 for none.
    VIEW_WRITABLE_PROPERTY(int, textColor, TextColorCode, SetTextColorCode, NOTIFY textColorChanged)

public:
    explicit StatusBarAttached(QObject* owner) : QObject(owner) {}

    std::optional<StatusBarTextColor> TextColor() const { return textColor_; }
    void SetTextColor(std::optional<StatusBarTextColor> color);

Q_SIGNALS:
    void textColorChanged();

private:
    int TextColorCode() const { return textColor_ ? int(*textColor_) : -1; }
    void SetTextColorCode(int color);

    std::optional<StatusBarTextColor> textColor_;
    const ThreadAffinity thread_;
};

/// The status-bar text colour that the views of a page ask for. Belongs to the UI thread.
class StatusBar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    QML_ATTACHED(Korvid::StatusBarAttached)

public:
    /// How many views deep the colour is looked for: the view and three contents nested in it.
    static constexpr int SearchDepth = 4;

    static StatusBarAttached* qmlAttachedProperties(QObject* object);

    /// Nothing for no object, or one that asks nothing.
    static std::optional<StatusBarTextColor> TextColorOf(const QObject* object);
    static void SetTextColor(QObject& object, std::optional<StatusBarTextColor> color);
    /// The view's own wish, else that of the view it shows (a host's view, a content page's content), at most
    /// SearchDepth views deep.
    static std::optional<StatusBarTextColor> EffectiveTextColor(const QQuickItem* view);
    /// A page's own wish, else the effective one of its content view.
    static std::optional<StatusBarTextColor> EffectiveTextColorOfPage(const QQuickItem* page);
};

} // namespace Korvid
