#pragma once

#include "framework/collections/ListProperties.h"
#include "ui/controls/title_with_icon/TitleWithIconViewModel.h"
#include "ui/elements/base/ElementViewModelBase.h"
#include "ui/elements/contact/ContactElementActionViewModel.h"
#include "ui/elements/contact/ContactElementModel.h"

namespace Korvid {

/// A contact, in full (ContactView: texts on the left, all buttons on the right) or compact (CompactContactView: one
/// row with at most two round buttons, as an overview's card shows it). Belongs to the UI thread.
class ContactElementViewModel : public ElementViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_OBJECT(TitleWithIconViewModel, Title, Make<TitleWithIconViewModel>(model_->Title()))
    DERIVED_PROPERTY(QString, Caption, model_->Caption())
    DERIVED_PROPERTY(QString, Text1, model_->Text1())
    DERIVED_PROPERTY(QString, Text2, model_->Text2())
    /// Both texts, joined by " · " where both are given.
    DERIVED_PROPERTY(QString, CombinedText, CombineTexts(model_->Text1(), model_->Text2()))
    DERIVED_PROPERTY(bool, IsCompact, isCompact_)
    /// Shown inside another element, which gives the sides their padding.
    DERIVED_PROPERTY(bool, IsEmbedded, isEmbedded_)
    /// Null where a tap on the contact does nothing.
    DERIVED_OBJECT(ICommand, ContactTapCommand, model_->ContactTapCommand())
    MAPPED_LIST(ContactElementActionViewModel, Actions, model_->Actions(), Make<ContactElementActionViewModel>(item))
    /// The compact view's two buttons; null where there are fewer.
    DERIVED_OBJECT(ContactElementActionViewModel, PrimaryAction, Actions().value(0))
    DERIVED_OBJECT(ContactElementActionViewModel, SecondaryAction, Actions().value(1))

public:
    ContactElementViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<ContactElementModel> model,
                            bool isCompact = false, bool isEmbedded = false);

    /// "A · B", or the one that is not empty.
    static QString CombineTexts(const QString& first, const QString& second);

protected:
    /// A card without padding: the views keep their own.
    std::optional<ElementContainerWish> ContainerWish() override {
        return ElementContainerWish{.WrapInContainer = true, .NoPadding = true};
    }

private:
    const std::shared_ptr<ContactElementModel> model_;
    const bool isCompact_;
    const bool isEmbedded_;
};

} // namespace Korvid
