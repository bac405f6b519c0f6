#pragma once

#include <QString>

class QUrl;

namespace Korvid {

/// `uri` as it may appear in a log or a message: without its user info, and with session ids, tokens and codes
/// masked, also inside an address that is itself a parameter; bounded as `Excerpt` bounds a text.
QString MaskSecrets(const QUrl& uri);

} // namespace Korvid
