#pragma once

#include "ui/pages/footers/primary/PrimaryActionPageFooterModel.h"

namespace Korvid {

/// The "simpleFooter": the primary action alone, as a text button. Belongs to the UI thread.
class ISimpleFooterModel : public virtual IPrimaryActionPageFooterModel {};

class SimpleFooterModel : public PrimaryActionPageFooterModel, public virtual ISimpleFooterModel {
public:
    struct Definition {
        using Model = SimpleFooterModel;
        PrimaryAction Primary;
    };

    explicit SimpleFooterModel(const Definition& definition) { Apply(definition); }

    static Definition Read(const IJsObject& footer) { return {ReadPrimaryAction(footer)}; }
    void Apply(const Definition& definition) { ApplyPrimaryAction(definition.Primary); }
};

} // namespace Korvid
