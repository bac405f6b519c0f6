#pragma once

#include "platform/images/CodeFormat.h"
#include "platform/media/IFrameSink.h"

#include <QImage>
#include <QList>
#include <QString>

#include <optional>

namespace Korvid {

/// A code found in a picture.
struct DecodedCode {
    QString Text;
    CodeFormat Format = CodeFormat::QR_CODE;
};

/// Which formats to look for: null or empty means every format. Any thread; immutable.
class FrameDecoding {
public:
    explicit FrameDecoding(const std::optional<QList<CodeFormat>>& formats, bool thorough = true);

    /// The first code in the picture that is one of the formats; nothing when there is none.
    std::optional<DecodedCode> Decode(const QImage& picture) const;
    /// The same for a camera's frame, read where it lies: the luminance plane of a YUV frame, the pixels of an RGB
    /// one; any other frame as a picture.
    std::optional<DecodedCode> Decode(const ICameraFrame& frame) const;

private:
    /// The library's bit set; 0 for every format.
    int formats_ = 0;
    /// The formats were named, but the library reads none of them.
    bool findsNothing_ = false;
    bool withAddOn_ = false;
    bool thorough_ = true;
};

} // namespace Korvid
