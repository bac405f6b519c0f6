#pragma once

#include "framework/observables/ObservableObject.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "scripting/objects/IJsObject.h"
#include "ui/pages/frame/ICustomPageModel.h"
#include "ui/pages/kinds/wizard/steps/IStepModel.h"

namespace Korvid {

class NativeFunction;
class UiUpdateEventsHelper;

/// What every step of a wizard shares: it asks the script for its content, one content function of the whole
/// application at a time, applies it to its tab, and refreshes when data that the content read changes, after a hot
/// reload or when the script asks. Refreshes run one at a time, and only while the step is on screen: any number of
/// requests during a refresh, or while the step is hidden, make one refresh afterwards. UI thread.
class BaseStepModel : public ObservableObject, public virtual IBaseStepModel {
public:
    ~BaseStepModel() override;

    QString Id() const override { return id_; }
    /// The id of the wizard's page, which the log names where the step's content has a mistake.
    const QString& PageId() const { return pageId_; }
    void SetPageId(QString id) { pageId_ = std::move(id); }
    QString Title() const override { return title_.Get(); }
    std::shared_ptr<Korvid::TabModel> TabModel() const override { return tab_; }

    void NotifyGetVisible() override;
    /// Closing for good ends the refreshes on data changes and hot reloads.
    Task<> NotifyGetHiddenAsync(bool isClose) override;
    void NotifyStepGetHidden() override;
    void UpdateStep() override;

    /// Applies a content `{props, children}` now. Throws for wrong input.
    void Update(const JsObjectPtr& structure, Task<> pageInitialized) {
        DoUpdate(structure, std::move(pageInitialized));
    }

protected:
    explicit BaseStepModel(const PageServices& services);

    void SetId(QString id) { id_ = std::move(id); }
    void SetTitle(QString title) { title_.Set(std::move(title)); }
    /// A kind of step whose tab is no plain one gives it before the first content.
    void SetTab(std::shared_ptr<Korvid::TabModel> tab) { tab_ = std::move(tab); }

    /// The script's content as a snapshot, or null. The step's queries are recorded while it runs. A script error is
    /// logged and thrown, as is a content that has not come after ContentParser::StructureLimit.
    Task<JsObjectPtr> GetIntrinsicStepStructureAsync();
    /// Calls the script function of the step's kind.
    virtual Task<JsObjectPtr> GetContentAsync() = 0;
    /// Reads the props of the kind and hands the children to the tab; the base hands the props as the tab's.
    virtual void DoUpdate(const JsObjectPtr& structure, Task<> pageInitialized);
    /// `props` are the tab's own: its caption, info bar and actions.
    void HandleTab(const JsObjectPtr& props, const JsObjectPtr& children, Task<> pageInitialized);

    /// `{update}`, the options that a content function gets.
    Value UpdateOptions() const;
    /// "'id': text", as every line of a step starts.
    QString LogText(const QString& text) const;

    static const IJsObject& PropsOf(const JsObjectPtr& structure, const QString& stepId);
    /// On the error page.
    static Task<> ShowErrorAsync(std::exception_ptr failure);
    /// For what the step does by itself: once its wizard has closed, to the log only.
    Task<> ShowFailureOfOwnWorkAsync(std::exception_ptr failure);

private:
    static Task<JsObjectPtr> TrackedContentAsync(std::shared_ptr<BaseStepModel> step);
    Task<> RunUpdateAsync();
    Task<> UpdateStepAsync();
    void NotifyGetHiddenInternal();

    QString id_;
    QString pageId_;
    Quillmark::Observable<QString> title_{{this, "Title"}};
    std::shared_ptr<Korvid::TabModel> tab_;
    bool isScheduledUpdateNeeded_ = false;
    bool isUpdateInProgress_ = false;
    bool isVisible_ = false;
    /// The wizard has closed for good.
    bool isClosed_ = false;
    /// Pending while a refresh applies its content; the tab's elements wait for it.
    TaskCompletionSource<> tabInitialized_;
    std::shared_ptr<NativeFunction> update_;
    std::unique_ptr<UiUpdateEventsHelper> updateEventsHelper_;
};

} // namespace Korvid
