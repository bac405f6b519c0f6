#pragma once

#include "framework/collections/ListProperties.h"
#include "ui/controls/image_button/ImageButtonExViewModel.h"
#include "ui/elements/properties/PropertiesModel.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// One row of a property list, with automation ids for its two texts. Belongs to the UI thread.
class PropertyViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// "[-]" for a row without an id.
    DERIVED_PROPERTY(QString, Id, row_->Id().isNull() ? u"[-]"_s : row_->Id())
    DERIVED_PROPERTY(QString, CaptionId, Id() + u".caption"_s)
    DERIVED_PROPERTY(QString, ValueId, Id() + u".value"_s)
    DERIVED_PROPERTY(QString, Caption, row_->Caption())
    DERIVED_PROPERTY(QString, Value, row_->Value())
    DERIVED_PROPERTY(bool, IsHighlighted, row_->IsHighlighted())
    DERIVED_PROPERTY(int, MaxLines, row_->MaxLines())
    DERIVED_PROPERTY(bool, IsLastEntryInList, IsLast())
    MAPPED_LIST(ImageButtonExViewModel, Actions, row_->Actions(), Make<ImageButtonExViewModel>(item))

public:
    /// `list` is the model whose rows it belongs to, null for a summary.
    PropertyViewModel(std::shared_ptr<PropertyModel> row, std::weak_ptr<PropertiesModel> list);

    const std::shared_ptr<PropertyModel>& Row() const { return row_; }

private:
    bool IsLast();

    const std::shared_ptr<PropertyModel> row_;
    const std::weak_ptr<PropertiesModel> list_;
};

/// A property list as its view shows it. `TemplateKey` says how: "inline", "list", "tableList" or "tableInline".
class PropertiesViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Type, model_->Type())
    /// The older `legacy` has no look of its own, and shows as `inline`.
    DERIVED_PROPERTY(QString, TemplateKey, model_->Type() == u"legacy" ? u"inline"_s : model_->Type())
    DERIVED_PROPERTY(QString, ListStyle, model_->ListStyle())
    DERIVED_PROPERTY(QString, SummaryStyle, model_->SummaryStyle())
    DERIVED_OBJECT(PropertyViewModel, Summary,
                   model_->Summary() ? Make<PropertyViewModel>(model_->Summary(), std::weak_ptr<PropertiesModel>())
                                     : nullptr)
    MAPPED_LIST(PropertyViewModel, Properties, model_->Properties(), Make<PropertyViewModel>(item, model_))

public:
    explicit PropertiesViewModel(std::shared_ptr<PropertiesModel> model) : model_(std::move(model)) {}

    /// One view-model per live model.
    static std::shared_ptr<PropertiesViewModel> Create(const std::shared_ptr<PropertiesModel>& model);

private:
    const std::shared_ptr<PropertiesModel> model_;
};

} // namespace Korvid
