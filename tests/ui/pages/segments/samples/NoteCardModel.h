#pragma once

#include "ui/elements/base/ElementViewModelBase.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// A card with a title and a line of text, keyword "noteCard", for tests of the containers that list elements; one
/// with an `actionUri` can be tapped.
class NoteCardModel : public ElementModelBase {
    STORED_VALUE(QString, Title)
    STORED_VALUE(QString, Text)

public:
    void Update(const IJsObject& props, const IJsObject& children) override;

    int updates = 0;
};

class NoteCardViewModel : public ElementViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Title, note_->Title())
    DERIVED_PROPERTY(QString, Text, note_->Text())

public:
    NoteCardViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<NoteCardModel> model);

private:
    const std::shared_ptr<NoteCardModel> note_;
};

} // namespace Korvid
