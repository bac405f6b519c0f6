#pragma once

#include <QString>

namespace Korvid {

/// An element's view-model that brings a child of its own into view, such as a table's cell.
class IViewModelScrollTheElement {
public:
    virtual ~IViewModelScrollTheElement() = default;
    virtual void OnScrollTheElementEvent(const QString& scrollToChild) = 0;
};

} // namespace Korvid
