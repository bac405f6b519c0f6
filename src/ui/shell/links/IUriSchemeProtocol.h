#pragma once

#include <QString>

namespace Korvid {

/// One URI scheme that the application handles. Register it under this interface. Belongs to the UI thread.
class IUriSchemeProtocol {
public:
    virtual ~IUriSchemeProtocol() = default;

    /// Without "://".
    virtual QString Scheme() const = 0;
    /// Takes a URI of that scheme, as the desktop passed it; may finish its work later. Never throws.
    virtual void Start(const QString& uri) = 0;
};

/// Hands a URI that the desktop passed to the protocol of its scheme. Belongs to the UI thread.
class IUriSchemeProvider {
public:
    virtual ~IUriSchemeProvider() = default;

    /// Whether a protocol took the URI; it may still fail later.
    virtual bool StartProtocol(const QString& uri) = 0;
};

} // namespace Korvid
