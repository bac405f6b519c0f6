#pragma once

#include <QString>

class QWebEngineLoadingInfo;

namespace Korvid {

/// Why a page did not load: an HTTP status, or -1 with a description.
struct PageLoadError {
    static PageLoadError From(const QWebEngineLoadingInfo& failedLoad);

    int Code = -1;
    QString Description;
};

} // namespace Korvid
