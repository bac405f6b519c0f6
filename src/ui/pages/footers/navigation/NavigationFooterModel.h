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

    struct Option {
        QString Id;
        QString Caption;
        QString Details;
        QString Icon;
        std::optional<ColorStyle> IconStyle;
    };

    /// What the footer says, read whole before any of it is applied.
    struct Definition {
        using Model = NavigationFooterModel;
        PrimaryAction Primary;
        QString LeftCaption;
        std::shared_ptr<IJsObject> LeftItems;
        QString FilterId;
        QString CurrentId;
        QList<Option> Options;
    };

    explicit NavigationFooterModel(const Definition& definition);

    /// Throws JsApiInvalidUsageException for a footer without "primaryAction", "leftOuterAction", "items" or
    /// "options", for options of another type than "detailedMenu", and for options that share an id where the
    /// configuration checks that.
    static Definition Read(const IJsObject& footer);
    void Apply(const Definition& definition);
    void Update(const IJsObject& footer) override;

    /// The options and the current one.
    const Cursor& Items() const { return *itemsEnumerator_; }

    /// Hands the option to the page and asks it to run again; nothing without a page.
    void SetAndUpdateOptions(const QString& optionId);

private:
    std::shared_ptr<NavigationMenuItemModel> GetItem(const Option& option, const QString& currentId, int position);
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
