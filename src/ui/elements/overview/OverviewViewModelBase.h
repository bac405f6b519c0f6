#pragma once

#include "framework/collections/ListProperties.h"
#include "framework/commands/Commands.h"
#include "framework/observables/ViewAccess.h"
#include "ui/controls/tags/TagViewModel.h"
#include "ui/elements/base/ElementWithPropertiesViewModel.h"
#include "ui/elements/contact/ContactElementViewModel.h"
#include "ui/elements/overview/OverviewElementModel.h"
#include "ui/elements/overview/OverviewRemarkViewModel.h"

#include <QQuickItem>

namespace Korvid {

/// What an overview shows as a card and inside a menu: its texts, indicator line, remarks and contact. The card adds
/// the notification label, tags, rows, footer and more button, and shows the contact compact; the menu shows it in
/// full. Belongs to the UI thread.
class OverviewViewModelBase : public ElementWithPropertiesViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The card on a page, rather than the element of a menu.
    DERIVED_PROPERTY(bool, IsCard, IsCardForm())
    DERIVED_PROPERTY(QString, NotificationText,
                     IsCardForm() && model_->Notification() ? model_->Notification()->Text() : QString())
    DERIVED_PROPERTY(Korvid::ColorStyle, NotificationColorStyle,
                     Shaded(model_->Notification() ? model_->Notification()->TextColorStyle() : ColorStyle::Neutral))
    DERIVED_PROPERTY(QString, Title1, model_->Title1())
    DERIVED_PROPERTY(QString, Title2, model_->Title2())
    DERIVED_PROPERTY(QString, SubTitle, model_->SubTitle())
    DERIVED_PROPERTY(QString, Description, model_->Description())
    DERIVED_PROPERTY(bool, HasIndicatorLine, model_->IndicatorLineColor().has_value())
    DERIVED_PROPERTY(Korvid::ColorStyle, IndicatorLineColor,
                     Shaded(model_->IndicatorLineColor().value_or(ColorStyle::Neutral)))
    /// Made anew when the model's contact is another one; a contact updated in place keeps it.
    DERIVED_OBJECT(ContactElementViewModel, ContactViewModel, ContactViewModelFor(model_->Contact()))
    MAPPED_LIST(OverviewRemarkViewModel, Remarks, model_->Remarks(), Make<OverviewRemarkViewModel>(item))
    MAPPED_LIST(TagViewModel, Tags, IsCardForm() ? model_->Tags() : std::vector<std::shared_ptr<TagModel>>(),
                Make<TagViewModel>(item))
    DERIVED_PROPERTY(bool, IsTagListVisible, IsCardForm() && !model_->Tags().empty())
    DERIVED_PROPERTY(bool, IsMenuButtonVisible, IsCardForm() && !model_->PopupMenuItems().isEmpty())
    /// The parameter is the more button, where the menu opens.
    COMMAND_OF(QQuickItem*, OpenMenuCommand, OpenMenuAsync(parameter))

public:
    OverviewViewModelBase(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<OverviewElementModel> model);

    const std::shared_ptr<OverviewElementModel>& Model() const { return model_; }
    /// What a tap on the contact area does: the contact's own action, or else the element's; nothing in a menu.
    VIEW_INVOKABLE(void, tapContact, (), TapContactImpl())
    void TapContactImpl();

protected:
    virtual bool IsCardForm() const = 0;
    virtual Task<> OpenMenuAsync(QQuickItem* /*anchor*/) { co_return; }

private:
    /// General, which a name of no colour style gives, has no shades; it shows as Neutral.
    static ColorStyle Shaded(ColorStyle style) { return style == ColorStyle::General ? ColorStyle::Neutral : style; }
    std::shared_ptr<ContactElementViewModel> ContactViewModelFor(const std::shared_ptr<ContactElementModel>& contact);

    const std::shared_ptr<OverviewElementModel> model_;
};

} // namespace Korvid
