#pragma once

#include <memory>

namespace Korvid {

class IJsObject;

/// The header of a page as its script describes it. Belongs to the UI thread, where it is updated while the page
/// applies a new structure.
class IPageHeaderModel {
public:
    virtual ~IPageHeaderModel() = default;

    /// Reads the snapshot of the script's header object again; throws and changes nothing when it is malformed.
    virtual void Update(const IJsObject& header) = 0;
    /// Whether the page may stand in the shell as a minimized bar.
    virtual bool Minimizable() const = 0;
    /// True for the header's default colour style (the brand style for most headers): it then takes its own colours.
    virtual bool IsDefaultStyle() const = 0;
};

} // namespace Korvid
