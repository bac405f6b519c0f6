#pragma once

#include "framework/collections/ObjectListModel.h"
#include "framework/commands/ICommand.h"

#include <QtQml/qqmlregistration.h>

// The framework is no QML module, so this one introduces its classes to views and to qmllint.
namespace Korvid {

struct ObservableObjectForViews {
    Q_GADGET
    QML_FOREIGN(Quillmark::ObservableObject)
    QML_NAMED_ELEMENT(ObservableObject)
    QML_UNCREATABLE("")
};

struct ObjectListModelForViews {
    Q_GADGET
    QML_FOREIGN(Quillmark::ObjectListModel)
    QML_NAMED_ELEMENT(ObjectListModel)
    QML_UNCREATABLE("")
};

struct CommandForViews {
    Q_GADGET
    QML_FOREIGN(Quillmark::ICommand)
    QML_NAMED_ELEMENT(ICommand)
    QML_UNCREATABLE("")
};

} // namespace Korvid
