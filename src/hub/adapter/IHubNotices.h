#pragma once

#include <QString>

namespace Korvid {

/// What the hub-server client needs of the view services. Always called on the UI thread.
class IHubNotices {
public:
    virtual ~IHubNotices() = default;

    /// In a snackbar of the normal size.
    virtual void ShowNotice(const QString& text) = 0;
};

} // namespace Korvid
