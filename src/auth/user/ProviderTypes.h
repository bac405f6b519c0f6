#pragma once

namespace Korvid {

/// Who proved the user's identity. Stored as its number.
enum class IdentityProviderType { Salesforce = 0, AzureAd = 1 };

/// Whose backend holds the user's data. Stored as its number.
enum class BackendProviderType { Salesforce = 0, Tambrel = 1 };

} // namespace Korvid
