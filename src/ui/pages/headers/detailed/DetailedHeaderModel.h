#pragma once

#include "ui/pages/headers/detailed/IDetailedHeaderModel.h"
#include "ui/pages/headers/tabbed/TabbedHeaderModelBase.h"

namespace Korvid {

/// The script's `{type: "detailed", titles, minimizable, colorStyle}`. UI thread.
class DetailedHeaderModel : public TabbedHeaderModelBase, public virtual IDetailedHeaderModel {
    STORED_VALUE(QStringList, Title)
    STORED_VALUE(bool, Minimizable)

public:
    /// What a script's header says, read whole before any of it is applied.
    struct Definition {
        using Model = DetailedHeaderModel;
        QStringList Titles;
        bool Minimizable = false;
        QString ColorStyle;
    };

    DetailedHeaderModel(const Definition& definition, const std::shared_ptr<IBasePageModel>& page);

    /// Throws ArgumentException without "titles" or without a first title.
    static Definition Read(const IJsObject& header);
    void Apply(const Definition& definition);
    void Update(const IJsObject& header) override;
};

} // namespace Korvid
