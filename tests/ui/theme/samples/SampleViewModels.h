/*
 * Holds an order's data in plain models and shows it through view-models that read the model on
 * demand. OrderViewModel wraps a shared OrderModel: reads go through to the model, and a changed
 * quantity goes back by way of Order, which may refuse it. The total and the tags are turned into
 * captions of their own, and HasTags decides whether the tags can be cleared.
 */
#pragma once

#include "framework/collections/ListProperties.h"
#include "framework/collections/ObservableList.h"
#include "framework/commands/Commands.h"
#include "ui/theme/application/QmlEnum.h"

#include <qqmlregistration.h>

/// A small order screen, written the way the client's models and view-models are.
namespace Korvid {

enum class Urgency { Normal, High };
QML_ENUM(Urgency, Normal, High)

class CustomerModel : public ObservableObject {
    STORED_VALUE(QString, Name)

public:
    explicit CustomerModel(QString name) { SetName(std::move(name)); }
};

class OrderModel : public ObservableObject {
    STORED_VALUE(std::shared_ptr<CustomerModel>, Customer)
    STORED_VALUE(int, Quantity, 1)

public:
    ObservableList<QString> Tags;

    // Zero is accepted. A negative quantity throws before anything is stored, so the former
    // quantity stays.
    void Order(int quantity) {
        if (quantity < 0)
            throw ArgumentException("A quantity is never negative.");
        SetQuantity(quantity);
    }
};

class TextViewModelBase : public ObservableObject {
    Q_OBJECT
    STORED_PROPERTY(QString, Text)
};

class CaptionViewModel : public TextViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit CaptionViewModel(QString text) { SetText(std::move(text)); }
};

class OrderViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, CustomerName, Customer()->Name())
    TWO_WAY_PROPERTY(int, Quantity, model_->Quantity(), model_->Order(value))
    DERIVED_OBJECT(CaptionViewModel, Total, Make<CaptionViewModel>(Format("{} pcs", Quantity())))
    STORED_PROPERTY(Urgency, Priority)
    COMMAND_IF(ClearTags, HasTags(), model_->Tags.Clear())
    STORED_OBJECT(CaptionViewModel, Note)
    MAPPED_LIST(CaptionViewModel, Tags, model_->Tags.Get(), Make<CaptionViewModel>(item))
    DERIVED_PROPERTY(bool, HasTags, !Tags().isEmpty())

public:
    explicit OrderViewModel(std::shared_ptr<OrderModel> model) : model_(std::move(model)) {}

private:
    // An order can be without a customer. Throwing here keeps CustomerName, which dereferences the
    // result at once, from following a null pointer.
    std::shared_ptr<CustomerModel> Customer() const {
        return model_->Customer() ? model_->Customer() : throw InvalidOperationException("The order has no customer.");
    }

    // Must not be null, since the members above dereference it without a check.
    std::shared_ptr<OrderModel> model_;
};

} // namespace Korvid
