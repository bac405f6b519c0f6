#pragma once

#include "foundation/values/Value.h"
#include "framework/errors/Exception.h"
#include "navigation/uris/NavigationPageType.h"
#include "navigation/uris/UriText.h"

#include <any>

namespace Korvid {

class NavigationUriBuilder;

/// An object that travels with a navigation URI in memory and is never written into its text or to disk, such as the
/// error that an error page shows.
struct NavigationUriAttachment {
    std::any Object;
    NavigationUriSerializationBehavior Behavior = NavigationUriSerializationBehavior::DontRestorePage;
};

/// A navigation target: an absolute URI whose first path segment is the kind of target, and whose further segments,
/// query and fragment are its arguments. Its text is kept as written, escapes included. A plain value; any thread.
///
///     https://HOST/page/CustomerDetails/(customerId=%22C-17%22)?mode=%22edit%22#?filter=%22open%22
class NavigationUri {
public:
    /// Throws FormatException for a text that is no absolute URI, names no kind of target or has arguments that
    /// cannot be read, and ArgumentException for a key given twice.
    explicit NavigationUri(const QString& uri, std::optional<NavigationUriAttachment> attachment = {});

    /// None for an empty text.
    static std::optional<NavigationUri> Wrap(const QString& uri);
    /// As Wrap, for a script's option of that name: a text that is no page's address is refused as that option's,
    /// quoting the text and saying why.
    static std::optional<NavigationUri> WrapOption(const QString& uri, const QString& option);

    /// The whole text, escaped.
    const QString& Uri() const { return text_; }
    const UriText& Parts() const { return parts_; }
    NavigationPageType Action() const { return action_; }
    /// The decoded segments after the action.
    const QStringList& ActionSpecificPath() const { return actionSpecificPath_; }
    const ValueMap& ActionSpecificParameters() const { return actionSpecificParameters_; }

    /// The part of the fragment before its '?'. Writing it, or the state, leaves the text and so equality as they are.
    const QString& FuturePath() const { return futurePath_; }
    void SetFuturePath(QString futurePath) { futurePath_ = std::move(futurePath); }
    /// The values after the fragment's '?'.
    const ValueMap& ActionSpecificState() const { return actionSpecificState_; }
    void SetActionSpecificState(ValueMap state) { actionSpecificState_ = std::move(state); }

    const std::optional<NavigationUriAttachment>& Attachment() const { return attachment_; }
    std::optional<NavigationUriSerializationBehavior> SpecialObjectDataSerializationBehavior() const;
    /// Empty when nothing is attached.
    const std::any& SpecialObjectData() const;

    NavigationUriBuilder Modify() const;

    /// With the escapes of printable characters undone, for reading.
    QString ToString() const;

    /// By the whole text, case and escapes counting; the attachment does not.
    friend bool operator==(const NavigationUri& a, const NavigationUri& b) { return a.text_ == b.text_; }

private:
    QString text_;
    UriText parts_;
    NavigationPageType action_;
    QStringList actionSpecificPath_;
    QString futurePath_;
    ValueMap actionSpecificParameters_;
    ValueMap actionSpecificState_;
    std::optional<NavigationUriAttachment> attachment_;
};

inline size_t qHash(const NavigationUri& uri, size_t seed = 0) {
    return qHash(uri.Uri(), seed);
}

/// How a failing test shows a navigation URI.
void PrintTo(const NavigationUri& uri, std::ostream* stream);

} // namespace Korvid
