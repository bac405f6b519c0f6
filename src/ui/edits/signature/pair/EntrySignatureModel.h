#pragma once

#include "framework/observables/ObservableObject.h"

namespace Korvid {

/// A signer's signature area: the placeholder until there is a signature, then the signature as a PNG data URL.
/// Belongs to the UI thread.
class EntrySignatureModel : public ObservableObject {
    STORED_VALUE(bool, IsVisible)
    /// The signature is missing although required.
    STORED_VALUE(bool, HasError)
    /// Null while there is none; kept without surrounding white space.
    STORED_VALUE(QString, SourceBase64)
    STORED_VALUE(bool, IsImageVisible)
    /// "Tap here to sign", or empty while a signature shows.
    STORED_VALUE(QString, Placeholder)

public:
    /// Shows a signature; one that the user captured stays over every signature that the script gives later.
    void Show(const QString& dataUrl, bool captured);
    bool IsCaptured() const { return captured_; }
    /// Flags a missing required signature; whether the area is valid.
    bool Validate();

    bool IsOptional = false;

private:
    bool captured_ = false;
};

} // namespace Korvid
