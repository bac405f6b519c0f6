#pragma once

#include "framework/errors/Exception.h"
#include "navigation/views/IMinimizableView.h"
#include "navigation/views/INavigationView.h"
#include "ui/shell/samples/SamplePage.h"

#include <QStringList>

namespace Korvid {

/// What a page hears of the shell, in one log that all pages of a test share: "A visible", "A hidden", "A closed".
struct PageLog {
    QStringList Lines;

    QStringList Take() { return std::exchange(Lines, {}); }
};

/// A page's compact view, which removes itself through the action that it was given.
class MinimizedProbe : public ObservableObject {
public:
    std::function<void()> Close;
};

/// The part of a page that can stay on screen when the page is left.
class MinimizableProbe : public ObservableObject, public IMinimizableView {
public:
    bool IsMinimizable() const override { return true; }
    std::shared_ptr<ObservableObject> GetMinimizedView(const NavigationUri&, std::function<void()> close) override {
        auto minimized = Make<MinimizedProbe>();
        minimized->Close = std::move(close);
        return minimized;
    }
};

/// A page under navigation, shown as a SamplePage. UI thread.
class PageProbe : public INavigationView {
public:
    PageProbe(QString name, std::shared_ptr<PageLog> log, QString automationId = {})
        : name_(std::move(name)),
          automationId_(std::move(automationId)),
          log_(std::move(log)),
          page_(Make<SamplePage>(name_, QColor(0x3b82f6))) {}

    QString NavigationLevel() const override { return automationId_; }
    std::shared_ptr<ObservableObject> GetView() override { return page_; }
    std::shared_ptr<ObservableObject> Content() const override { return page_; }
    Subscription BlockInput() override { return {}; }
    void SetNavigationParameter(const NavigationUri&) override {}
    std::shared_ptr<ObservableObject> GetMinimizableView() override { return Minimizable ? minimizable_ : nullptr; }
    bool IsCancelableView() const override { return Cancelable; }

    void NotifyGetVisible() override { log_->Lines.append(name_ + u" visible"_s); }
    Task<> NotifyGetHiddenAsync(bool isClose) override {
        log_->Lines.append(name_ + (isClose ? u" closed"_s : u" hidden"_s));
        if (isClose && FailsToClose)
            throw InvalidOperationException(name_ + u" could not roll back"_s);
        co_return;
    }

    const std::shared_ptr<SamplePage>& Page() const { return page_; }

    bool Cancelable = false;
    bool Minimizable = false;
    bool FailsToClose = false;

private:
    QString name_;
    QString automationId_;
    std::shared_ptr<PageLog> log_;
    std::shared_ptr<SamplePage> page_;
    std::shared_ptr<MinimizableProbe> minimizable_ = Make<MinimizableProbe>();
};

} // namespace Korvid
