#pragma once

#include <QByteArray>

namespace Korvid {

/// Takes out of a streamed JSON text the two things that servers write and the parser refuses: a byte-order mark, and
/// escaped halves of a surrogate pair, which become U+FFFD. A backend that cuts a text off in the middle of an emoji
/// would otherwise stop the download of that type for good. Used by one thread at a time.
class JsonTextFilter {
public:
    /// The text that can be passed on. An end that cannot be judged yet is held back.
    QByteArray Feed(QByteArray piece);
    /// What was held back.
    QByteArray Finish() { return std::exchange(heldBack_, {}); }

private:
    QByteArray heldBack_;
    bool isAtStart_ = true;
};

} // namespace Korvid
