/*
 * Stands in for a view under navigation and turns the calls it receives into counters and a list
 * that a test reads back. Level and content are fixed at construction, while `CanBlockInput` can
 * be switched at any time. Counting the end of an input block needs a view owned by a shared_ptr,
 * since the block finds its way back through weak_from_this.
 */
#pragma once

#include "navigation/uris/NavigationUri.h"
#include "navigation/views/INavigationView.h"

namespace Korvid {

/// A view under navigation that records what it is told. UI thread.
class FakeNavigationView : public INavigationView, public std::enable_shared_from_this<FakeNavigationView> {
public:
    explicit FakeNavigationView(QString navigationLevel, std::shared_ptr<ObservableObject> content = nullptr)
        : navigationLevel_(std::move(navigationLevel)), content_(std::move(content)) {}

    QString NavigationLevel() const override { return navigationLevel_; }
    std::shared_ptr<ObservableObject> GetView() override { return content_; }
    std::shared_ptr<ObservableObject> Content() const override { return content_; }

    Subscription BlockInput() override {
        if (!CanBlockInput)
            return {};
        ++InputBlocks;
        // The weak reference lets a block outlive the view. After two blocks of which one has
        // ended, InputBlocks is 1 and InputReleases is 1.
        return Subscription([weak = weak_from_this()] {
            if (const auto view = weak.lock()) {
                --view->InputBlocks;
                ++view->InputReleases;
            }
        });
    }

    void SetNavigationParameter(const NavigationUri& uri) override { Parameters.append(uri); }
    std::shared_ptr<ObservableObject> GetMinimizableView() override { return nullptr; }
    bool IsCancelableView() const override { return false; }
    void NotifyGetVisible() override { ++Shown; }
    Task<> NotifyGetHiddenAsync(bool isClose) override {
        // A close counts in Closed alone, not in Hidden as well.
        ++(isClose ? Closed : Hidden);
        co_return;
    }

    bool CanBlockInput = true;
    int InputBlocks = 0;
    int InputReleases = 0;
    int Shown = 0;
    int Hidden = 0;
    int Closed = 0;
    /// The targets handed to the view after it was created.
    QList<NavigationUri> Parameters;

private:
    QString navigationLevel_;
    std::shared_ptr<ObservableObject> content_;
};

} // namespace Korvid
