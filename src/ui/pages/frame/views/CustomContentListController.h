#pragma once

#include "ui/pages/frame/views/ListControllerBase.h"

namespace Korvid {

/// The list of a tab whose content is one view of its own, such as an HTML tab, in a host that its view names
/// "ContentContainer". The content scrolls itself, if at all. Belongs to the UI thread.
class CustomContentListController final : public ListControllerBase, public IScrollableListController {
public:
    CustomContentListController(std::shared_ptr<Quillmark::ObservableObject> tab, int tabIndex, QQuickItem* view);

    qreal VisibleHeight() const override { return View() ? View()->height() : 0; }
    qreal ContentHeight() const override { return VisibleHeight(); }
    void NotifyRemove() override {}
    void SetMinimumHeight(qreal) override {}
    void SetSpacerHeight(qreal top, qreal bottom) override;

    qreal ScrollPosition() const override { return 0; }
    void ScrollWithDelta(qreal) override {}
    void NotifyScrolled(qreal) override {}
    void ScrollToElementAsync(QQuickItem*, ScrollToPosition, bool) override {}
    Task<> ScrollToPositionAsync(qreal, bool) override { return {}; }
    /// A content that finds its own elements, such as a report, is asked to scroll; nothing else happens.
    Task<> ScrollToElementByIdAsync(QString id) override;
    Task<> ScrollTheElementByIdAsync(QString, QString) override { return {}; }

private:
    QPointer<QQuickItem> contentView_;
};

} // namespace Korvid
