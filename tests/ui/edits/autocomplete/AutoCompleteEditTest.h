#pragma once

#include "support/navigation/FakeViewServices.h"
#include "support/services/ScopedService.h"
#include "ui/controls/dropdown/DropdownMenuProvider.h"
#include "ui/edits/EditsTest.h"
#include "ui/edits/autocomplete/variants/AutoCompleteComboEditModel.h"
#include "ui/edits/autocomplete/variants/AutoCompleteDropdownEditModel.h"
#include "ui/edits/autocomplete/variants/AutoCompleteTextEditModel.h"
#include "ui/services/edits/EditService.h"

namespace Korvid {

/// Shows dropdowns as the application does, over the test's navigation.
class DropdownViews : public FakeViewServices {
public:
    Task<std::shared_ptr<IDropdownMenu>> ShowDropdownAsync(std::shared_ptr<ObservableObject> content,
                                                           QQuickItem* anchor,
                                                           DropdownClosingCallback closingCallback) override {
        if (FailNextDropdown) {
            FailNextDropdown = false;
            throw InvalidOperationException(u"No room for a dropdown"_s);
        }
        return provider_.ShowMenuItemsAsync(std::move(content), anchor, std::move(closingCallback));
    }

    /// Makes the next showing fail, as an overlay that cannot be shown would.
    bool FailNextDropdown = false;

private:
    DropdownMenuProvider provider_;
};

/// Auto-complete edits over a real engine. Scripts have `parts` (what `getParts` resolves to), `loads` (how often it
/// was called), `held` (loads that wait until `release(index)` resolves them with what `parts` is then) and `hold`,
/// which makes the next loads wait.
class AutoCompleteEditTest : public EditsTest {
protected:
    AutoCompleteEditTest() {
        js.Load(R"(
            var parts = [
                { id: 'p1', caption: 'Screw M4', value: 'S4', description: 'Zinc plated' },
                { id: 'p2', caption: 'Screw M5', value: 'S5', additionalSearchValues: ['bolt'] },
                { id: 'p3', caption: 'Nut M4', value: 'N4' },
            ];
            var loads = 0, hold = false, held = [];
            function getParts() {
                loads++;
                if (!hold)
                    return Promise.resolve(parts);
                return new Promise(resolve => held.push(resolve));
            }
            function release(index) { held[index](parts); })");
    }

    template <class Model>
    std::shared_ptr<Model> EditOf(const QString& props) {
        auto edit = Make<Model>();
        Update(*edit, props);
        Await(edit->WaitForOptionsLoadingAsync());
        return edit;
    }

    void Type(AutoCompleteEditModel& edit, const QString& text) {
        edit.SetText(text);
        WaitUntil([&] { return !edit.IsValidating(); });
        RunQueuedWork();
    }

    /// Focuses, types and leaves as the view does, and waits for the commit.
    void TypeAndLeave(AutoCompleteEditModel& edit, const QString& text) {
        Await(edit.OnFocusedAsync());
        Type(edit, text);
        edit.OnUnfocused(true, false);
        RunQueuedWork();
    }

    QStringList Captions(const ObjectList<AutoCompleteEditOption>& options) {
        QStringList captions;
        for (const auto& option : options)
            captions.append(option->Caption());
        return captions;
    }

    int Loads() { return js.Eval(u"loads"_s).AsInt32(); }

    std::shared_ptr<DropdownViews> views = std::make_shared<DropdownViews>();
    ScopedService viewServices{Service::ViewServices, views};
    std::shared_ptr<EditService> editService = std::make_shared<EditService>();
    ScopedService editServiceSlot{Service::EditService, editService};
};

} // namespace Korvid
