#pragma once

#include "foundation/values/Value.h"
#include "framework/observables/Observable.h"
#include "framework/tasks/ThreadAffinity.h"
#include "navigation/uris/NavigationUri.h"

namespace Korvid {

/// A script page's navigation URI and what the page keeps in it: its props, its options and the targets that these
/// name. Every change reaches the navigation's entry of the page, and a change of the options the preserved view state
/// too, so that the page opens the same way after going back or a restart. UI thread.
class PageAddress {
public:
    /// `owner` announces "NavigationUri", "Options", "TargetTabId" and "TargetElementId". Throws what the options of
    /// `uri` throw.
    PageAddress(ObservableObject* owner, Korvid::NavigationUri uri);

    Korvid::NavigationUri Uri() const { return uri_.Get(); }
    /// The props that the URI holds.
    const ValueMap& Props() const {
        thread_.Check();
        return props_;
    }
    ValueMap Options() const { return options_.Get(); }
    QString TargetTabId() const { return targetTabId_.Get(); }
    QString TargetElementId() const { return targetElementId_.Get(); }

    /// Keeps the options that `options` does not name when `merge` is true. Options with an unreadable target throw
    /// and change nothing.
    void SetOptions(ValueMap options, bool merge);
    /// The URI's props become `props`.
    void SetProps(ValueMap props);
    /// Replaces the props and the options that are given, or neither: both are checked before either changes.
    void Replace(std::optional<ValueMap> props, std::optional<ValueMap> options);
    /// The options with the tab of `tabId` as their target. What the page kept of its options when it was last left
    /// wins over what the URI holds.
    ValueMap OptionsWithTargetTab(const QString& tabId) const;

private:
    /// Reads the targets first, so that options with an unreadable target change nothing.
    void SetOptionsValue(ValueMap options);
    void ChangeUri(Korvid::NavigationUri newUri);

    Observable<Korvid::NavigationUri> uri_;
    Observable<ValueMap> options_;
    Observable<QString> targetTabId_;
    Observable<QString> targetElementId_;
    ValueMap props_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
