#pragma once

#include "foundation/enumerator/GenericEnumerator.h"
#include "ui/menus/items/NavigationMenuItemModel.h"
#include "ui/pages/footers/navigation/INavigationFooterModel.h"
#include "ui/pages/footers/primary/PrimaryActionPageFooterModel.h"

namespace Korvid {

/// The "navigationFooter": "items" {id, type: "detailedMenu", options} are the options of the page's filter "id",
/// "currentItem" {id} the one shown, and "leftOuterAction" {caption, items} the script's menu. Choosing an option,
/// by stepping or from the menu, merges {filter: {id, value}} into the page's options and runs the page again; the
/// page is expected to answer with that option as its current item. Stepping wraps around. Belongs to the UI thread.
class NavigationFooterModel : public PrimaryActionPageFooterModel, public virtual INavigationFooterModel {
    STORED_VALUE(std::shared_ptr<ImageButtonExModel>, LeftOuterButton)
    STORED_VALUE(std::shared_ptr<ImageButtonExModel>, LeftInnerButton)
    STORED_VALUE(std::shared_ptr<ImageButtonExModel>, RightInnerButton)
    STORED_VALUE(std::shared_ptr<ImageButtonExModel>, RightOuterButton)

public:
    using Cursor = GenericEnumerator<std::shared_ptr<NavigationMenuItemModel>>;

    explicit NavigationFooterModel(const IJsObject& footer);

    /// Throws JsApiInvalidUsageException, and changes nothing, for a footer without "leftOuterAction", "items" or
    /// "options", for options of another type than "detailedMenu", and for options that share an id where the
    /// configuration checks that.
    void Update(const IJsObject& footer) override;

    /// The options and the current one.
    const Cursor& Items() const { return *itemsEnumerator_; }

    /// Hands the option to the page and asks it to run again; nothing without a page.
    void SetAndUpdateOptions(const QString& optionId);

private:
    std::shared_ptr<NavigationMenuItemModel> GetItem(const IJsObject& option, const QString& currentId, int position);
    void InitOrUpdateNavigationButtons(const QList<std::shared_ptr<NavigationMenuItemModel>>& items,
                                       const std::shared_ptr<NavigationMenuItemModel>& selected);
    /// A button whose action calls `action` of this model while it lives.
    std::shared_ptr<ImageButtonExModel> MakeButton(Task<> (NavigationFooterModel::*action)(QQuickItem*));

    Task<> ShowLeftMenuAsync(QQuickItem* anchor);
    Task<> ShowOptionsAsync(QQuickItem* anchor);
    Task<> PreviousAsync(QQuickItem*);
    Task<> NextAsync(QQuickItem*);

    JsObjectPtr leftPopupMenu_;
    std::shared_ptr<Cursor> itemsEnumerator_ = Make<Cursor>(QList<std::shared_ptr<NavigationMenuItemModel>>(), true);
    QString filterId_;
};

} // namespace Korvid
