#pragma once

#include "framework/tasks/Task.h"

#include <optional>

namespace Korvid {

/// What the remote control learns of an edit.
struct EditInfo {
    bool ReadOnly = false;
};

/// A page whose elements can be found by id. UI thread.
class IPageElements {
public:
    virtual ~IPageElements() = default;

    /// Nothing when the page has no such element, or it has no such sub-element.
    virtual Task<std::optional<EditInfo>> GetElementInfoByIdAsync(QString id, QString subId) = 0;
};

/// A page that scrolls to one of its elements. UI thread.
class IPageScrollTo {
public:
    virtual ~IPageScrollTo() = default;

    virtual Task<> ScrollToElementByIdAsync(QString id) = 0;
};

/// A page that scrolls inside one of its elements, to a child of it. UI thread.
class IPageScrollTheElement {
public:
    virtual ~IPageScrollTheElement() = default;

    /// A null `scrollToChildId` names no child.
    virtual Task<> ScrollTheElementByIdAsync(QString id, QString scrollToChildId) = 0;
};

} // namespace Korvid
