#pragma once

#include "support/ui/TestWindow.h"
#include "ui/pages/footers/FooterFactory.h"
#include "ui/pages/frame/BasePageViewModel.h"
#include "ui/pages/frame/PageHostTest.h"
#include "ui/pages/frame/views/CustomPage.h"
#include "ui/pages/frame/views/CustomPageViewModel.h"
#include "ui/pages/headers/HeaderFactory.h"
#include "ui/services/edits/EditService.h"
#include "ui/theme/device/DeviceConfiguration.h"

namespace Korvid {

/// A page of the tests, "editForm", that shows its edits on the base page view.
class EditFormPageModel : public BasePageModel {
public:
    using BasePageModel::BasePageModel;
    QString PageType() const override { return u"editForm"_s; }
};

class EditFormPageViewModel : public BasePageViewModel {
    Q_OBJECT

public:
    EditFormPageViewModel(const std::shared_ptr<ObservableObject>&, std::shared_ptr<EditFormPageModel> model)
        : BasePageViewModel(std::move(model)) {}
};

/// The on-screen keyboard of a device that has one: it counts how often it is hidden.
struct CountingKeyboard : IKeyboardHelper {
    void HideKeyboard() override { ++Hidden; }
    int Hidden = 0;
};

/// Edits on a script page in the real window: the generator, the host, the page view and real key and mouse events.
/// Scripts record what `valueCommitted` heard in `committed`, with their function `record`, as "value/source" texts;
/// `recordedValue` is the script's expression for the value's part.
class EditPageTest : public PageHostTest {
protected:
    explicit EditPageTest(const TestWindowOptions& options = {}, const QString& recordedValue = u"value"_s)
        : window(options) {
        data.Js.Load(u"var committed = [];\nfunction record(value, source) { committed.push("_s + recordedValue +
                     u" + '/' + source); }"_s);
    }

    /// Opens the page that `generator` describes, and waits until the edit `shownId` is on show.
    void ShowPage(const char* generator, ValueMap props, const QString& shownId) {
        host = Open({.Generator = QString::fromUtf8(generator), .Props = std::move(props)});
        page = Make<CustomPage>(Make<CustomPageViewModel>(host));
        window.ShowPage("Tambrel.Pages", "CustomPageView", page);
        WaitUntil([&] { return window.IsShown(shownId); });
    }

    /// The same, with the dropdown lists that its edits open shown above the page.
    void ShowPageWithMenus(const char* generator, ValueMap props, const QString& shownId) {
        host = Open({.Generator = QString::fromUtf8(generator), .Props = std::move(props)});
        page = Make<CustomPage>(Make<CustomPageViewModel>(host));
        QQuickItem* root = window.ShowQml(R"(Item {
            id: root
            property QtObject page
            property QtObject overlay
            ViewHost { anchors.fill: parent; viewModel: root.page }
            ViewHost { anchors.fill: parent; viewModel: root.overlay }
        })",
                                          {{u"page"_s, QVariant::fromValue<QObject*>(page.get())}});
        overlays = navigation->OverlayChanged.Subscribe([root](const std::shared_ptr<ObservableObject>& view) {
            root->setProperty("overlay", QVariant::fromValue<QObject*>(view.get()));
        });
        WaitUntil([&] { return window.IsShown(shownId); });
    }

    /// What `valueCommitted` received, as "value/source" texts.
    QStringList Committed() {
        RunQueuedWork();
        QStringList texts;
        for (const Value& text : data.Js.Eval(u"committed"_s).AsList())
            texts.append(text.AsString());
        return texts;
    }

    void SaveInBothThemes(const QString& name) {
        window.SaveInBothThemes(u"edits/"_s + name, [this] { window.Settle(); });
    }

    const std::shared_ptr<CountingKeyboard> keyboard = std::make_shared<CountingKeyboard>();
    ScopedService edits{Service::EditService, Make<EditService>(keyboard)};
    ScopedService headers{Service::UiPageHeaderFactory, std::make_shared<HeaderFactory>()};
    ScopedService footers{Service::UiPageFooterFactory, std::make_shared<FooterFactory>()};
    TestWindow window;
    std::shared_ptr<CustomPageModel> host;
    std::shared_ptr<CustomPage> page;
    Subscription overlays;
};

} // namespace Korvid
