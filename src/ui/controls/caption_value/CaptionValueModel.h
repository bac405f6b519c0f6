#pragma once

#include "foundation/colors/ColorStyle.h"
#include "foundation/records/IIdentifiable.h"
#include "framework/observables/ObservableObject.h"

#include <optional>

namespace Korvid {

class IJsObject;

/// A caption followed by its value, with an optional icon: `{id, icon, colorStyle, caption, value}`. The colour style
/// stays the script's text. Belongs to the UI thread.
class CaptionValueModel : public ObservableObject, public IIdentifiable {
    /// Absent for none; an empty name is an icon too, as the script gave it.
    STORED_VALUE(std::optional<QString>, Icon)
    STORED_VALUE(QString, Color)
    STORED_VALUE(QString, Caption)
    STORED_VALUE(QString, Value)

public:
    explicit CaptionValueModel(const IJsObject& props) { Update(props); }

    /// Changes of the id alone are not announced.
    QString Id() const override { return id_; }

    void Update(const IJsObject& props);

private:
    QString id_;
};

} // namespace Korvid
