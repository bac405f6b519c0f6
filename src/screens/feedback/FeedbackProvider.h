#pragma once

#include "screens/PopupPageEntry.h"

namespace Korvid {

/// The main menu's entry "feedback" and the maker of its page, which each opening builds anew. The navigation learns
/// of it at start-up. UI thread.
class FeedbackProvider final : public PopupPageEntry {
public:
    static constexpr auto Id_ = "feedback";
    /// Before "settings", "about" and the others counted from the end.
    static constexpr int Position = -4;

    FeedbackProvider() : PopupPageEntry(QString::fromLatin1(Id_), Position, NavigationPageType::Feedback) {}

    /// The same in every language.
    QString Caption() const override { return u"Feedback"_s; }
    QString Icon() const override;
    /// The target is not read.
    Task<std::shared_ptr<INavigationView>> GetViewAsync(NavigationUri uri) override;
};

} // namespace Korvid
