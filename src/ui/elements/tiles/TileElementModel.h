#pragma once

#include "ui/controls/title_with_icon/TitleWithIconModel.h"
#include "ui/elements/footer/ElementWithFooterModelBase.h"
#include "ui/elements/tiles/TileModel.h"

namespace Korvid {

class IAttachmentManager;

using TileModels = std::vector<std::shared_ptr<TileModel>>;

/// A record's attachments as tiles, the script's "tileElement": `{title, icon, action, subTitle, compact, tiles,
/// footer}`. A compact element, the default, shows one row of tiles in a card; another wraps them all without one.
/// Belongs to the UI thread.
class TileElementModel : public ElementWithFooterModelBase {
    STORED_VALUE(std::shared_ptr<TitleWithIconModel>, Title)
    STORED_VALUE(QString, SubTitle)
    STORED_VALUE(bool, Compact, true)
    /// Those of an earlier update are kept by their ids.
    STORED_VALUE(TileModels, Tiles)

public:
    TileElementModel();

    /// Throws JsApiInvalidUsageException without `tiles`; nothing has changed then.
    void Update(const IJsObject& props, const IJsObject& children) override;
    /// Looks up the transfer record of each tile's attachment. A store that is not there knows none.
    Task<> UpdateAsync(JsObjectPtr props) override;

private:
    /// The attachment store, taken once; null where the application has none.
    const std::shared_ptr<IAttachmentManager> attachmentManager_;
};

} // namespace Korvid
