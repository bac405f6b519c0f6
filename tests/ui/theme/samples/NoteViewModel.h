#pragma once

#include "framework/collections/ListProperties.h"
#include "framework/commands/Commands.h"

#include <qqmlregistration.h>

namespace Korvid {

/// A text that may hold another view-model, and a list of them.
class NoteViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_PROPERTY(QString, Id)
    STORED_PROPERTY(QString, Text)
    STORED_PROPERTY(bool, IsVisible, true)
    STORED_OBJECT(ObservableObject, Inner)
    STORED_VALUE(ObjectList<ObservableObject>, Sources)
    DERIVED_LIST(ObservableObject, Replies, Sources())
    COMMAND_OF(NoteViewModel*, Choose, SetInner(Shared(parameter)))

public:
    explicit NoteViewModel(const QString& id, const QString& text = {}) {
        SetId(id);
        SetText(text.isEmpty() ? id : text);
    }
};

/// Has no view, although its base has.
class UnregisteredNoteViewModel : public NoteViewModel {
    Q_OBJECT

public:
    using NoteViewModel::NoteViewModel;
};

/// Shown by the same view as its base, under a row of its own.
class ReplyViewModel : public NoteViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using NoteViewModel::NoteViewModel;
};

/// Shown as a list of rows that scrolls, each taking a tap, as the choices of a modal page are.
class ListNoteViewModel : public NoteViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using NoteViewModel::NoteViewModel;
};

} // namespace Korvid
