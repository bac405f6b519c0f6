#pragma once

namespace Korvid {

/// Marks a page that the user closes rather than leaves, such as an edit page: the shell gives it a close button and
/// shows it over everything. What a page's navigation view shows carries it. UI thread.
class ICancelableView {
public:
    virtual ~ICancelableView() = default;
};

} // namespace Korvid
