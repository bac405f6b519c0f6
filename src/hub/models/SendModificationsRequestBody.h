#pragma once

#include "hub/models/ModificationBlock.h"

namespace Korvid {

/// The body of the upload of modification blocks.
struct SendModificationsRequestBody : WireModel<SendModificationsRequestBody> {
    static constexpr auto ModelName = "SendModificationsRequestBody";

    ValueMap ToValue() const {
        return {{"modificationBlocks", Wire::MapBy(&ModificationBlock::BlockId, ModificationBlocks)},
                {"clientVersion", Wire::OmitNull(ClientVersion)},
                {"customizingPackageVersion", Wire::OmitNull(CustomizingPackageVersion)}};
    }
    friend bool operator==(const SendModificationsRequestBody&, const SendModificationsRequestBody&) = default;

    /// On the wire they are keyed by their ids.
    QList<ModificationBlock> ModificationBlocks;
    QString ClientVersion;
    QString CustomizingPackageVersion;
};

} // namespace Korvid
