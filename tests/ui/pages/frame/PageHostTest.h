#pragma once

#include "foundation/guid/GuidService.h"
#include "navigation/pages/NavigationUriCustomizingPage.h"
#include "support/core/Await.h"
#include "support/data/TestData.h"
#include "support/navigation/FakeNavigation.h"
#include "support/navigation/FakeViewServices.h"
#include "support/services/ScopedService.h"
#include "ui/controls/dropdown/DropdownMenuProvider.h"
#include "ui/elements/factory/UiFactory.h"
#include "ui/pages/frame/BasePageModel.h"
#include "ui/pages/frame/IEditablePageModel.h"
#include "ui/pages/frame/factory/UiPageFactory.h"
#include "ui/pages/frame/host/CustomPageModel.h"
#include "ui/pages/segments/content/ContentParser.h"

#include <gtest/gtest.h>

namespace Korvid {

/// A page kind of the tests, "notePage": the base page and nothing else.
class NotePageModel : public BasePageModel {
public:
    using BasePageModel::BasePageModel;
    QString PageType() const override { return u"notePage"_s; }
};

/// A second kind, "formPage", whose data the script reads and writes, and whose inputs the test changes.
class FormPageModel : public BasePageModel, public IEditablePageModel {
public:
    using BasePageModel::BasePageModel;
    using BasePageModel::SetActionBeforeClose;
    QString PageType() const override { return u"formPage"_s; }

    Task<Value> GetDataAsync() override { co_return Value(Values); }
    Task<> UpdateDataAsync(ValueMap values) override {
        Values = std::move(values);
        co_return;
    }
    bool IsAutoValidationOn() const override { return AutoValidation; }
    Task<bool> GetDoInputsHaveChangedAsync() override {
        if (InputsQuestionFails)
            throw InvalidOperationException(u"The form cannot tell what changed."_s);
        co_return InputsChanged;
    }

    ValueMap Values;
    bool InputsChanged = false;
    bool InputsQuestionFails = false;
    bool AutoValidation = false;
};

/// Records the dialogs with their messages and answers them as told; can hold the error page open.
class PageViews : public FakeViewServices {
public:
    Task<std::optional<DialogOption>> ShowSelectionDialogAsync(QString title, QString message,
                                                               QList<DialogOption> options) override {
        Dialogs.append(title + u'|' + message);
        for (const DialogOption& option : options) {
            if (option.IsDestruction == Leave)
                co_return option;
        }
        co_return std::nullopt;
    }

    Task<> WaitForUiIdleAsync() override { return UiIdle.GetTask(); }

    /// Opens for real, as an overlay of the navigation, which a test may show.
    Task<std::shared_ptr<IDropdownMenu>> ShowDropdownAsync(std::shared_ptr<ObservableObject> content,
                                                           QQuickItem* anchor,
                                                           DropdownClosingCallback closingCallback) override {
        return dropdowns_.ShowMenuItemsAsync(std::move(content), anchor, std::move(closingCallback));
    }

    Task<> ShowErrorOnErrorPageAsync(std::exception_ptr error, QString message) override {
        co_await FakeViewServices::ShowErrorOnErrorPageAsync(std::move(error), std::move(message));
        co_await ErrorPageClosed.GetTask();
    }

    QStringList Dialogs;
    bool Leave = false;
    /// Complete unless a test keeps the user interface busy.
    TaskCompletionSource<> UiIdle = Completed();
    /// Complete unless a test holds the error page open.
    TaskCompletionSource<> ErrorPageClosed = Completed();

private:
    DropdownMenuProvider dropdowns_;

    static TaskCompletionSource<> Completed() {
        TaskCompletionSource<> completed;
        completed.SetCompleted();
        return completed;
    }
};

/// Script pages over a real engine and a real database with the orders o1 ("Leak") and o2 ("Drip"). The scripts have
/// the globals of TestData and `runs`, which counts the generator's calls.
class PageHostTest : public testing::Test {
protected:
    /// With a folder, the page starts on the device's data there.
    explicit PageHostTest(const std::optional<QDir>& dataFolder = std::nullopt)
        : data(dataFolder ? TestData(*dataFolder) : TestData()) {
        data.Insert(u"Order"_s, u"o1"_s, {{u"Subject"_s, u"Leak"_s}});
        data.Insert(u"Order"_s, u"o2"_s, {{u"Subject"_s, u"Drip"_s}});
        data.Js.Load(u"var runs = 0;"_s);
    }

    ~PageHostTest() override { WaitForCards(); }

    /// Until every card that a page has queued is built. A page builds its cards only once it has settled, a moment
    /// after its update, and they must end before the services do.
    static void WaitForCards() {
        Await(ContentParser::WaitForBackgroundQueueAsync());
        WaitUntil([] { return ContentParser::SlotUpdatesInFlight() == 0; });
    }

    struct Registration {
        QString Generator;
        QString Preprocessing;
        QString Options;
        ValueMap Props = {{u"uid"_s, u"o1"_s}};
        ValueMap PageOptions;
    };

    static NavigationUri PageUri(const ValueMap& props, const ValueMap& options = {}) {
        NavigationUriBuilder builder(NavigationPageType::Page);
        NavigationUriCustomizingPage::SetPageName(builder, u"order"_s);
        NavigationUriCustomizingPage::SetProps(builder, props);
        NavigationUriCustomizingPage::SetOptions(builder, options);
        return builder.Create();
    }

    JsPageDescription Describe(const Registration& page) {
        const auto live = [this](const QString& code) { return code.isEmpty() ? nullptr : data.Js.Live(code); };
        return {.CustomPageGenerator = live(page.Generator),
                .Preprocessing = live(page.Preprocessing),
                .Options = live(page.Options)};
    }

    Task<std::shared_ptr<CustomPageModel>> OpenAsync(const Registration& page) {
        return CustomPageModel::CreateAsync(Describe(page), {.Data = data.Manager()},
                                            PageUri(page.Props, page.PageOptions));
    }

    std::shared_ptr<CustomPageModel> Open(const Registration& page) { return Await(OpenAsync(page)); }

    /// Waits until the page has no run going on or waiting.
    static void Settle(const std::shared_ptr<CustomPageModel>& page) {
        WaitUntil([&] { return !page->IsUpdatingLayoutData(); });
    }

    int Runs() { return data.Js.Eval(u"runs"_s).AsInt32(); }

    TestData data;
    std::shared_ptr<FakeNavigation> navigation = std::make_shared<FakeNavigation>();
    std::shared_ptr<PageViews> views = std::make_shared<PageViews>();
    ScopedService navigationService{Service::Navigation, navigation};
    ScopedService viewServices{Service::ViewServices, views};
    ScopedService pageFactory{Service::UiPageFactory, std::make_shared<UiPageFactory>()};
    ScopedService elementFactory{Service::UiIntrinsicElementFactory, std::make_shared<UiFactory>()};
    ScopedService guids{Service::GuidService, std::make_shared<GuidService>()};
};

} // namespace Korvid
