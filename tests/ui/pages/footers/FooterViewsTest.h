#pragma once

#include "ui/controls/edit_toolbar/EditToolbarKeyboard.h"
#include "ui/pages/footers/FootersTest.h"
#include "ui/theme/hosting/PageContext.h"

namespace Korvid {

/// An edit that only says that it wants the toolbar.
class ToolbarEdit : public IEditWithToolbarSupport {
public:
    QString Text() const override { return {}; }
    QString InternalId() const override { return u"edit"_s; }
    bool GetIsToolbarVisible() const override { return true; }
    bool GetIsClearButtonVisible() const override { return true; }
    bool GetIsToggleButtonVisible() const override { return false; }
    void ToggleSign() override {}
    void ClearButtonClicked() override {}
    void DoneButtonClicked() override {
        if (Done)
            Done();
    }
    /// Ends the editing, as an edit does.
    Task<> CancelButtonClickedAsync() override {
        if (Input)
            Input->setFocus(false);
        return {};
    }

    QPointer<QQuickItem> Input;
    /// What ends the editing as Done does.
    std::function<void()> Done;
};

/// Footers shown at the bottom of a page in the real window, with real menus and the real edit service.
class FooterViewsTest : public FootersTest {
protected:
    explicit FooterViewsTest(const TestWindowOptions& options = {}) : FootersTest(options) {
        views->PopupMenus = popupMenus;
    }

    /// A page with a text input at the top and the footer along its bottom edge. The input tells the edit service of
    /// its focus, as an edit does: the keyboard on the toolbar keeps the edit, and Done ends it.
    QQuickItem* ShowFooter(const std::shared_ptr<IPageFooterModel>& model) {
        auto viewModel = factory.GetViewModel(model);
        kept.push_back(viewModel);
        QQuickItem* page = window.ShowQml(
            R"(import Tambrel.Pages
            Rectangle {
                id: page
                property var footer
                property PageContext context
                PageContext.provided: context
                color: Theme.Neutral_Intensity100
                Rectangle {
                    x: 16; y: 16; width: page.width - 32; height: 40
                    color: Theme.General_IntensityWhiteX1
                    border.color: Theme.Neutral_Intensity300
                    TextInput {
                        objectName: "edit"; anchors.fill: parent; anchors.margins: 10
                        color: Theme.General_IntensityBlack
                    }
                }
                ViewHost {
                    objectName: "pageFooter"
                    anchors.bottom: parent.bottom
                    width: page.width
                    height: view?.implicitHeight ?? 0
                    viewModel: page.footer
                }
            })",
            {{"footer", QVariant::fromValue(viewModel.get())}, {"context", QVariant::fromValue(context.get())}});
        QQuickItem* input = window.Find("edit");
        edit->Input = input;
        QObject::connect(input, &QQuickItem::activeFocusChanged, &focusWatch, [this](bool hasFocus) {
            if (hasFocus)
                edits->NotifyGotFocus(edit);
            else if (!EditToolbarKeyboard::HoldsKeyboard())
                edits->NotifyLeftFocus(edit);
        });
        edit->Done = [this] { edits->NotifyLeftFocus(edit); };
        return page;
    }

    /// Until a menu has come in all the way.
    void WaitForMenu() {
        WaitUntil([&] {
            const auto menus = window.FindAll("popupMenu");
            return menus.size() == 1 && menus[0]->property("progress").toDouble() == 1;
        });
    }

    void SaveInBothThemes(const QString& name) { window.SaveInBothThemes("pages/footers/" + name); }

    std::shared_ptr<ToolbarEdit> edit = std::make_shared<ToolbarEdit>();
    /// What the page inherits from its place, such as the side bar.
    std::shared_ptr<PageContext> context = Make<PageContext>();
    /// Ends the input's focus reports before this fixture's fields go: the window closes later, and takes the focus.
    QObject focusWatch;
};

} // namespace Korvid
