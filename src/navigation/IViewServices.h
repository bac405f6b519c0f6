#pragma once

#include "foundation/lifecycle/ILongRunningTasks.h"
#include "foundation/media/PictureOption.h"
#include "foundation/records/DialogOption.h"
#include "framework/support/UniqueFunction.h"
#include "framework/tasks/Executor.h"
#include "navigation/IDropdownMenuProvider.h"
#include "navigation/MenuPositioning.h"
#include "platform/files/FileInfo.h"

#include <QList>

#include <optional>

class QQuickItem;

namespace Korvid {

class IJsObject;
class IPopupMenuCustomViewProvider;
class KeepScreenOn;
class PopupMenuItemModelBase;
class TextButtonModel;

/// How work that was queued to the UI thread fails: its own error is the inner one.
class AggregateException : public Exception {
public:
    explicit AggregateException(std::exception_ptr inner)
        : Exception(u"The work on the UI thread failed: "_s + MessageOf(inner), inner) {}
};

/// What any component may ask of the user interface: running work on the UI thread or beside it, dialogs,
/// snackbars, pickers, menus and the error page. Every member may be called from any thread.
///
/// Until start-up reports the user interface as initialized, work for the UI thread runs at once on the calling
/// thread. From then on it is always queued, also when the caller is on the UI thread, and a failure of queued work
/// reaches its awaiter as an AggregateException. Only RunOnMainThreadIfNeededAsync runs inline on the UI thread.
class IViewServices : public ILongRunningTasks {
public:
    using Work = UniqueFunction<Task<>()>;

    // The state of the user interface

    virtual bool UiInitialized() const = 0;
    /// True ends every wait for the user interface; false makes later ones wait for the next true.
    virtual void SetUiInitialized(bool initialized) = 0;
    /// Ends once the user interface is initialized.
    virtual Task<> WaitForUiInitializedAsync() const = 0;
    /// Ends at once: there is nothing that the user interface could be busy with.
    virtual Task<> WaitForUiIdleAsync() = 0;

    // Work on the UI thread. `function` returns a value or a task; the task of the result gives what it gives.

    /// Does not wait. A failure of queued work is logged; one of work that runs at once reaches the caller.
    template <class Function>
    void BeginRunOnUiThread(Function function) {
        BeginRunWorkOnUiThread(AsWork(std::move(function)));
    }

    template <class Function>
    TaskFor<Function> RunOnUiThreadAsync(Function function) {
        return RunReturning<typename TaskFor<Function>::ResultType>(
            std::move(function), [this](Work work) { return RunWorkOnUiThreadAsync(std::move(work)); });
    }

    /// Inline on the UI thread, queued from any other.
    template <class Function>
    TaskFor<Function> RunOnMainThreadIfNeededAsync(Function function) {
        return RunReturning<typename TaskFor<Function>::ResultType>(
            std::move(function), [this](Work work) { return RunWorkOnMainThreadIfNeededAsync(std::move(work)); });
    }

    // Work on the pool. A failure reaches the awaiter as it is.

    template <class Function>
    void RunOnBackgroundThread(Function function) {
        Detach(RunOnBackgroundThreadAsync(std::move(function)));
    }

    template <class Function>
    Task<> RunOnBackgroundThreadAsync(Function function) {
        return RunWorkOnBackgroundThreadAsync(AsWork(std::move(function)));
    }

    // Showing things. These wait for the user interface to be initialized, unless they say otherwise.

    /// Keeps the display on while the result lives. Does not wait.
    virtual std::unique_ptr<Korvid::KeepScreenOn> KeepScreenOn(QString name) = 0;

    /// Ends when the alert is closed. Without `accept` it has only the cancel button.
    virtual Task<> ShowAlertAsync(QString title, QString message, QString cancel,
                                  std::optional<QString> accept = std::nullopt) = 0;
    /// The chosen option, or for a dialog that was cancelled the cancel option, if any. A failure, also two options
    /// with one id while "verifyDuplicatedIds" is on, shows the error page and gives nothing.
    virtual Task<std::optional<DialogOption>> ShowSelectionDialogAsync(QString title, QString message,
                                                                       QList<DialogOption> options) = 0;

    /// A message at the bottom of the current page, and of the pages under it. Does not wait.
    virtual void ShowSnackbar(QString message, bool smallSize = false) = 0;
    virtual void ShowSnackbar(QString message, std::shared_ptr<TextButtonModel> action) = 0;

    /// Logs the error and goes to the error page; ends when the navigation has. Does not wait for the user interface.
    virtual Task<> ShowErrorOnErrorPageAsync(std::exception_ptr error, QString message = {}) = 0;

    /// Each gives nothing when the user cancels, lacks the permission, or something fails, which is shown.
    virtual Task<std::optional<FileInfo>> TakePictureAsync(std::optional<PictureOption> options) = 0;
    /// `formatCategory` names a FormatCategory; none for any kind of file.
    virtual Task<std::optional<FileInfo>> SelectFileAsync(std::optional<QString> formatCategory,
                                                          QString actionText) = 0;
    virtual Task<std::optional<FileInfo>> SelectFileFromGalleryAsync() = 0;

    /// Shows a script's menu at `anchor`, which may be null and is valid only during the call; ends when the menu has
    /// closed. `menu` is an array of entries or an object with `items`.
    virtual Task<> DisplayPopupMenuFromJsObjectAsync(std::shared_ptr<IJsObject> menu, QQuickItem* anchor,
                                                     QList<MenuPositioning> preferredPositionings) = 0;
    virtual Task<> DisplayPopupMenuFromJsArrayAsync(QList<std::shared_ptr<IJsObject>> menuItems, QQuickItem* anchor,
                                                    QList<MenuPositioning> preferredPositionings) = 0;
    /// The same for entries that native code made.
    virtual Task<> DisplayPopupMenuAsync(QList<std::shared_ptr<PopupMenuItemModelBase>> menuItems, QQuickItem* anchor,
                                         QList<MenuPositioning> preferredPositionings) = 0;
    /// The same with an element above the entries, which a small screen's bottom sheet shows: an IPopupMenuElement.
    /// It is an element's, which exists only once the user interface is, so it does not wait.
    virtual Task<> DisplayPopupMenuWithElementUiAsync(QList<std::shared_ptr<PopupMenuItemModelBase>> menuItems,
                                                      std::shared_ptr<ObservableObject> element, QQuickItem* anchor,
                                                      QList<MenuPositioning> preferredPositionings) = 0;
    /// Native entries in a view that `customViewProvider` supplies, such as a list page's, with no anchor.
    virtual Task<>
    DisplayPopupMenuInCustomViewAsync(QList<std::shared_ptr<PopupMenuItemModelBase>> menuItems,
                                      std::shared_ptr<IPopupMenuCustomViewProvider> customViewProvider) = 0;

    /// These two do not wait for the user interface, and are for the UI thread.
    virtual std::shared_ptr<IDropdownMenu> ShowDropdown(std::shared_ptr<ObservableObject> content, QQuickItem* anchor,
                                                        DropdownClosingCallback closingCallback) = 0;
    virtual Task<std::shared_ptr<IDropdownMenu>> ShowDropdownAsync(std::shared_ptr<ObservableObject> content,
                                                                   QQuickItem* anchor,
                                                                   DropdownClosingCallback closingCallback) = 0;

protected:
    // What the templates above come to.
    virtual void BeginRunWorkOnUiThread(Work work) = 0;
    virtual Task<> RunWorkOnUiThreadAsync(Work work) = 0;
    virtual Task<> RunWorkOnMainThreadIfNeededAsync(Work work) = 0;
    virtual Task<> RunWorkOnBackgroundThreadAsync(Work work) = 0;

    /// A call of `function` that returns a task. An exception of a plain function is thrown by the call.
    template <class Function>
    static Work AsWork(Function function) {
        if constexpr (std::is_same_v<Work, Function>) {
            return function;
        } else {
            return [function = std::move(function)]() mutable -> Task<> {
                if constexpr (std::is_base_of_v<TaskBase, std::invoke_result_t<Function&>>) {
                    return function();
                } else {
                    (void)function();
                    return {};
                }
            };
        }
    }

private:
    template <class Result, class Function, class Run>
    static TaskFor<Function> RunReturning(Function function, Run run) {
        if constexpr (std::is_void_v<Result>) {
            return run(AsWork(std::move(function)));
        } else {
            return RunStoringAsync<Result>(std::move(function), std::move(run));
        }
    }

    template <class Result, class Function, class Run>
    static Task<Result> RunStoringAsync(Function function, Run run) {
        const auto result = std::make_shared<std::optional<Result>>();
        co_await run([result, function = std::move(function)]() mutable {
            return StoreAsync<Result>(std::move(function), result);
        });
        co_return std::move(**result);
    }

    template <class Result, class Function>
    static Task<> StoreAsync(Function function, std::shared_ptr<std::optional<Result>> result) {
        if constexpr (std::is_base_of_v<TaskBase, std::invoke_result_t<Function&>>)
            result->emplace(co_await function());
        else
            result->emplace(function());
    }
};

} // namespace Korvid
