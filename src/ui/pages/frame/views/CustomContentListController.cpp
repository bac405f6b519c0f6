/*
 * Fits a tab with a single content view to the list controller interface. Spacer heights become
 * padding properties of the host item, and a scroll by id goes to whichever content offers that
 * method.
 */
#include "ui/pages/frame/views/CustomContentListController.h"

#include "framework/errors/Exception.h"

namespace Korvid {

CustomContentListController::CustomContentListController(std::shared_ptr<ObservableObject> tab, int tabIndex,
                                                         QQuickItem* view)
    : ListControllerBase(std::move(tab), tabIndex, view),
      contentView_(view ? view->findChild<QQuickItem*>(u"ContentContainer"_s) : nullptr) {
    // A null view ends here too, since the initializer then leaves contentView_ null.
    if (!contentView_)
        throw InvalidOperationException(u"A custom tab's view needs a \"ContentContainer\"."_s);
}

void CustomContentListController::SetSpacerHeight(qreal top, qreal bottom) {
    thread_.Check();
    contentView_->setProperty("topPadding", top);
    contentView_->setProperty("bottomPadding", bottom);
}

Task<> CustomContentListController::ScrollToElementByIdAsync(QString id) {
    thread_.Check();
    // The content's own view, whatever it is, says whether it can; a host of views asks the view that it shows.
    for (QQuickItem* content : contentView_->childItems()) {
        // Content without a "view" property yields an invalid QVariant, whose value is a null
        // pointer, and the test below skips it.
        for (QObject* candidate : {static_cast<QObject*>(content), content->property("view").value<QObject*>()}) {
            if (candidate && candidate->metaObject()->indexOfMethod("scrollToElementById(QString)") >= 0)
                QMetaObject::invokeMethod(candidate, "scrollToElementById", Q_ARG(QString, id));
        }
    }
    return {};
}

} // namespace Korvid
