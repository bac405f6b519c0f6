#pragma once

#include "foundation/records/IIdentifiable.h"
#include "framework/observables/ObservableObject.h"
#include "framework/observables/Properties.h"

namespace Korvid {

class IJsObject;

/// One remark line of an overview: `{id, icon, caption}`. Belongs to the UI thread.
class OverviewRemarkModel : public ObservableObject, public IIdentifiable {
    STORED_VALUE(QString, Id)
    STORED_VALUE(QString, Icon)
    STORED_VALUE(QString, Caption)

public:
    explicit OverviewRemarkModel(const IJsObject& props) { Update(props); }

    void Update(const IJsObject& props);
};

} // namespace Korvid
