#pragma once

#include "ui/edits/signature/SignatureEditUtils.h"

#include <optional>

namespace Korvid {

/// A signer's name with a signature: the signature as a PNG data URL, and the image that a view loads from it, made on
/// first use. Belongs to no thread: a value.
struct SignatureSeal {
    QString Name;
    QString Source;
    /// None until made or given.
    std::optional<QString> ImageSource;

    QString ToImageSource() {
        if (!ImageSource)
            ImageSource = ConvertBase64ImageString(Source);
        return *ImageSource;
    }

    static QString ConvertBase64ImageString(const QString& text) {
        return SignatureEditUtils::ConvertBase64ImageString(text);
    }
    static bool IsImageBase64(const QString& text) { return SignatureEditUtils::IsImageBase64(text); }
};

} // namespace Korvid
