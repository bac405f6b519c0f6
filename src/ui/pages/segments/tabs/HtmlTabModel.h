#pragma once

#include "ui/pages/segments/tabs/IHtmlSourceProvider.h"
#include "ui/pages/segments/tabs/TabModel.h"

namespace Korvid {

/// A tab that shows one generated HTML document in place of sections and cards; it has no actions. Its provider, such
/// as a wizard's report step, usually owns the tab, so the tab holds it weakly and shows nothing once it is gone.
/// Belongs to the UI thread.
class HtmlTabModel : public TabModel {
    DERIVED_VALUE(QString, WebSource, ReadWebSource())

public:
    explicit HtmlTabModel(std::weak_ptr<IHtmlSourceProvider> contentProvider, QString id = {});

    std::shared_ptr<IHtmlSourceProvider> ContentProvider() const { return contentProvider_.lock(); }
    void GenerateReport();
    void UpdateReport();

private:
    QString ReadWebSource() const;

    const std::weak_ptr<IHtmlSourceProvider> contentProvider_;
};

} // namespace Korvid
