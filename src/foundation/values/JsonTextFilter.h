#pragma once

#include <QByteArray>

namespace Korvid {

/// Takes out of a streamed JSON text the two things that servers and scripts write and the parser refuses: a
/// byte-order mark, and escaped halves of a surrogate pair, which become U+FFFD. A text cut off in the middle of an
/// emoji would otherwise make the whole document unreadable. Every JSON reader passes its text through it, and reads
/// it by `JsonReadingOptions`. Used by one thread at a time.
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
