#pragma once

#include "framework/events/Event.h"
#include "framework/tasks/Task.h"
#include "navigation/views/IPageElements.h"
#include "ui/elements/base/IViewModelScrollTheElement.h"
#include "ui/theme/scrolling/ScrollOptions.h"

#include <QString>

#include <optional>

class QQuickItem;

namespace Quillmark {
class ObservableObject;
}

namespace Korvid {

/// A list that loads its element views in steps.
class ILoadable {
public:
    virtual ~ILoadable() = default;

    /// Gives a list that has not loaded its first step.
    virtual void LoadView() = 0;
    /// `count` more, the list's own step when absent.
    virtual void LoadMoreElements(std::optional<int> count = std::nullopt) = 0;
    /// Ends once they are there; at once when the list shows everything already.
    virtual Task<> LoadMoreElementsAsync(std::optional<int> count = std::nullopt) = 0;
    virtual void UnloadView() = 0;
    virtual void ResetToInitial(std::optional<int> count = std::nullopt) = 0;

    /// The number of elements that the list can show has changed.
    Quillmark::Event<> ElementCountChanged;
};

/// The list of one tab in a page view, as the page sees it. UI thread.
class IListControllerBase : public ILoadable {
public:
    /// The tab's view-model, as the page's view-model lists it.
    virtual std::shared_ptr<Quillmark::ObservableObject> TabViewModel() const = 0;
    /// Where the tab's own scrolling last stood.
    virtual qreal LastScrollY() const = 0;
    virtual qreal VisibleHeight() const = 0;
    virtual qreal ContentHeight() const = 0;
    /// The tab's content, which the tab view shows; the controller owns it.
    virtual QQuickItem* View() const = 0;
    virtual int TabIndex() const = 0;
    virtual void NotifyRemove() = 0;
    virtual void NotifySelected() = 0;
    virtual void NotifyDeselected() = 0;
    virtual void SetMinimumHeight(qreal height) = 0;
    /// Keeps the content clear of the header above and the footer below.
    virtual void SetSpacerHeight(qreal top, qreal bottom) = 0;

    /// An element's view has been added to the list.
    Quillmark::Event<QQuickItem*> OnChildAdded;
    Quillmark::Event<> SizeChanged;
};

class IListControllerScrollTo {
public:
    virtual ~IListControllerScrollTo() = default;
    /// Ends once the element stands where the scroll brought it. Fails when the tab has no element of that id.
    virtual Task<> ScrollToElementByIdAsync(QString id) = 0;
};

class IListControllerScrollTheElement {
public:
    virtual ~IListControllerScrollTheElement() = default;
    /// Asks the element of `id` to bring its child `scrollToChild` into view; fails when there is no such element.
    virtual Task<> ScrollTheElementByIdAsync(QString id, QString scrollToChild) = 0;
};

class IListControllerElements {
public:
    virtual ~IListControllerElements() = default;
    /// Nothing when no edit has that id.
    virtual Task<std::optional<EditInfo>> GetElementInfoByIdAsync(QString id, QString subId) = 0;
};

/// A list with a scroll position of its own.
class IScrollableListController : public IListControllerScrollTo, public IListControllerScrollTheElement {
public:
    /// What the tab should show, which the page records and moves while the header collapses.
    virtual qreal ScrollPosition() const = 0;
    virtual void ScrollWithDelta(qreal delta) = 0;
    virtual void NotifyScrolled(qreal position) = 0;
    /// Queued behind the scrolls before it; does not wait.
    virtual void ScrollToElementAsync(QQuickItem* element, ScrollToPosition position, bool animated) = 0;
    virtual Task<> ScrollToPositionAsync(qreal position, bool animated) = 0;

    /// The vertical position, while the list is selected.
    Quillmark::Event<qreal> Scrolled;
    Quillmark::Event<> ScrollEnded;
};

} // namespace Korvid
