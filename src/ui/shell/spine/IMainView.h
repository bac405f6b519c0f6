#pragma once

#include "framework/collections/ObjectList.h"
#include "framework/events/Event.h"
#include "navigation/views/PagesPlaced.h"

#include <optional>

namespace Quillmark {
class ObservableObject;
}

namespace Korvid {

class MainViewModel;
class ShellPage;

/// The root frame as the main view-model sees it: the one page that the application shows for its whole run, into
/// which it places every other. Belongs to the UI thread.
class IMainView {
public:
    virtual ~IMainView() = default;

    /// Raised at the frame's first appearance.
    Event<> ApplicationStartupFinished;

    /// What the frame's bindings show.
    virtual bool SetModel(std::shared_ptr<MainViewModel> model) = 0;
    /// The frame itself, with a registered view, which start-up shows in the window.
    virtual std::shared_ptr<ObservableObject> View() = 0;
    /// The topmost page, or null.
    virtual std::shared_ptr<ShellPage> CurrentPage() const = 0;
    /// The pages that are active now: the full-screen page alone, or the master's first and second (which may be
    /// null). None before the first root view.
    virtual std::optional<ObjectList<ShellPage>> CurrentViews() const = 0;

    /// Replaces the topmost `numberOfPagesToReplace` pages, wherever they are, by the page; below 1 it pushes it. Each
    /// change tells `placed` once the pages stand in their new order, and its task ends with its transition.
    virtual Task<> PushPageAsync(std::shared_ptr<ShellPage> page, int numberOfPagesToReplace,
                                 PagesPlaced placed = {}) = 0;
    virtual Task<> PopPageAsync(bool doNotifyShown, PagesPlaced placed = {}) = 0;
    virtual Task<> ClearPagesAndSetRootViewAsync(std::shared_ptr<ShellPage> rootView) = 0;
};

/// The frame for desktops and screens wider than 600.
class IMainViewLarge : public virtual IMainView {};
/// The frame for phones.
class IMainViewMobile : public virtual IMainView {};

} // namespace Korvid
