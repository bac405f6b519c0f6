/*
 * Lets code that talks to the user run in a test without a UI. Alerts, snackbars, error pages,
 * dialogs and menus end up in public lists, and a selection dialog is answered at once from
 * `Choice`. The popup menu calls share the list `Menus`, where fields that a call has no value for
 * stay null or empty. The protected methods call the work they are given directly, so it starts on
 * the caller's thread, and the lists have no lock.
 */
#pragma once

#include "framework/errors/Exception.h"
#include "navigation/IViewServices.h"
#include "platform/display/KeepScreenOn.h"

#include <QStringList>

namespace Korvid {

/// Records what would have been shown, and runs all work at once on the calling thread.
class FakeViewServices : public IViewServices {
public:
    // The UI counts as ready from the start, and setting the flag to false does not change that.
    bool UiInitialized() const override { return true; }
    void SetUiInitialized(bool) override {}
    Task<> WaitForUiInitializedAsync() const override { return {}; }
    Task<> WaitForUiIdleAsync() override { return {}; }

    std::unique_ptr<Korvid::KeepScreenOn> KeepScreenOn(QString name) override {
        // The type needs its namespace here, because inside the class the plain name means this
        // method. The caller gets a real object, not a recording.
        return std::make_unique<Korvid::KeepScreenOn>(std::move(name));
    }

    Task<> ShowAlertAsync(QString title, QString message, QString, std::optional<QString>) override {
        Alerts.append(title + u'|' + message);
        co_return;
    }

    /// Chooses the option whose id is `Choice`, else none.
    Task<std::optional<DialogOption>> ShowSelectionDialogAsync(QString title, QString,
                                                               QList<DialogOption> options) override {
        // Title and options are recorded before the choice is made, so a dialog that ends without
        // one is recorded too. Each call adds one entry to both lists, so the same index in both
        // belongs to the same dialog.
        SelectionDialogs.append(title);
        OfferedOptions.append(options);
        for (const DialogOption& option : options) {
            // An empty Choice picks nothing, even if an option has an empty id. With Choice "b"
            // and the ids a, b, b, the first b is returned.
            if (!Choice.isEmpty() && option.Id == Choice)
                co_return option;
        }
        co_return std::nullopt;
    }

    void ShowSnackbar(QString message, bool) override { Snackbars.append(message); }
    // Both overloads write to the same list, and the button model is dropped, so a test cannot
    // tell from the list which one was called.
    void ShowSnackbar(QString message, std::shared_ptr<TextButtonModel>) override { Snackbars.append(message); }

    Task<> ShowErrorOnErrorPageAsync(std::exception_ptr error, QString message) override {
        ErrorPages.append(message + u'|' + MessageOf(error));
        co_return;
    }

    Task<std::optional<FileInfo>> TakePictureAsync(std::optional<PictureOption>) override { co_return std::nullopt; }
    Task<std::optional<FileInfo>> SelectFileAsync(std::optional<QString>, QString) override { co_return std::nullopt; }
    Task<std::optional<FileInfo>> SelectFileFromGalleryAsync() override { co_return std::nullopt; }

    Task<> DisplayPopupMenuFromJsObjectAsync(std::shared_ptr<IJsObject> menu, QQuickItem* anchor,
                                             QList<MenuPositioning> preferredPositionings) override {
        Menus.push_back({std::move(menu), anchor, std::move(preferredPositionings)});
        co_return;
    }

    Task<> DisplayPopupMenuFromJsArrayAsync(QList<std::shared_ptr<IJsObject>>, QQuickItem* anchor,
                                            QList<MenuPositioning> preferredPositionings) override {
        // The script objects are not kept: this entry has null Items and empty NativeItems, and
        // only the anchor and the positionings can be checked.
        Menus.push_back({nullptr, anchor, std::move(preferredPositionings)});
        co_return;
    }

    Task<> DisplayPopupMenuAsync(QList<std::shared_ptr<PopupMenuItemModelBase>> menuItems, QQuickItem* anchor,
                                 QList<MenuPositioning> preferredPositionings) override {
        Menus.push_back({nullptr, anchor, std::move(preferredPositionings), std::move(menuItems)});
        co_return;
    }

    Task<> DisplayPopupMenuWithElementUiAsync(QList<std::shared_ptr<PopupMenuItemModelBase>> menuItems,
                                              std::shared_ptr<ObservableObject> element, QQuickItem* anchor,
                                              QList<MenuPositioning> preferredPositionings) override {
        Menus.push_back({nullptr, anchor, std::move(preferredPositionings), std::move(menuItems), std::move(element)});
        co_return;
    }

    Task<> DisplayPopupMenuInCustomViewAsync(QList<std::shared_ptr<PopupMenuItemModelBase>> menuItems,
                                             std::shared_ptr<IPopupMenuCustomViewProvider>) override {
        // The custom view provider is neither asked for anything nor recorded, and the entry has
        // no anchor.
        Menus.push_back({nullptr, nullptr, {}, std::move(menuItems)});
        co_return;
    }

    std::shared_ptr<IDropdownMenu> ShowDropdown(std::shared_ptr<ObservableObject>, QQuickItem*,
                                                DropdownClosingCallback) override {
        // Callers get no menu to work with, and the closing callback is never called.
        return nullptr;
    }
    Task<std::shared_ptr<IDropdownMenu>> ShowDropdownAsync(std::shared_ptr<ObservableObject>, QQuickItem*,
                                                           DropdownClosingCallback) override {
        co_return nullptr;
    }

    Task<Subscription> DeclareLongRunningBackgroundTaskAsync(std::function<void(ExpirationActionResult)>) override {
        // The expiration action is dropped, so a test cannot make the task expire through this
        // fake.
        co_return Subscription();
    }

    // The menu calls fill this by position, so the order of the fields matters. The defaults of
    // the last two let shorter lists leave them out.
    struct Menu {
        std::shared_ptr<IJsObject> Items;
        // Not owned: it is valid only as long as the item itself lives.
        QQuickItem* Anchor;
        QList<MenuPositioning> Positionings;
        /// The entries of a native menu.
        QList<std::shared_ptr<PopupMenuItemModelBase>> NativeItems = {};
        /// What a bottom sheet shows above them.
        std::shared_ptr<ObservableObject> Element = {};
    };

    std::vector<Menu> Menus;
    /// Each as "message|error".
    QStringList ErrorPages;
    /// Each as "title|message".
    QStringList Alerts;
    QStringList SelectionDialogs;
    QList<QList<DialogOption>> OfferedOptions;
    // Stays in force for later dialogs until a test changes it.
    QString Choice;
    QStringList Snackbars;

protected:
    // Nobody waits for this work, whereas the three methods below finish only when theirs has
    // finished and pass its exception on to their caller.
    void BeginRunWorkOnUiThread(Work work) override { Detach(work()); }
    // The coroutine keeps `work` in its own frame until the work ends, so the captures of a lambda
    // stay valid while it is suspended.
    Task<> RunWorkOnUiThreadAsync(Work work) override { co_await work(); }
    Task<> RunWorkOnMainThreadIfNeededAsync(Work work) override { co_await work(); }
    Task<> RunWorkOnBackgroundThreadAsync(Work work) override { co_await work(); }
};

} // namespace Korvid
