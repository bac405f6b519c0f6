#pragma once

#include <QString>

namespace Korvid {

/// What supplies an HTML tab's document, such as a wizard's report step. Belongs to the UI thread; WebSource is
/// observable.
class IHtmlSourceProvider {
public:
    virtual ~IHtmlSourceProvider() = default;

    /// The HTML text of the document.
    virtual QString WebSource() const = 0;
    virtual void GenerateReport() = 0;
    virtual void UpdateReport() = 0;
};

} // namespace Korvid
