#pragma once

#include "navigation/uris/NavigationUriBuilder.h"
#include "ui/controls/text_buttons/TextButtonModel.h"
#include "ui/edits/base/IValidationElement.h"
#include "ui/pages/kinds/PageKindsTest.h"
#include "ui/pages/kinds/edit/EditPageModel.h"
#include "ui/pages/segments/tabs/ITabModel.h"

namespace Korvid {

/// The stack of pages as a test lays it out, the top first; `Top` is the view of the page on top, if the test shows
/// one.
class StackNavigation : public FakeNavigation {
public:
    std::shared_ptr<NavigationStackEntry> GetCurrentNavigationStackEntry() const override {
        if (!Top)
            return nullptr;
        return std::make_shared<NavigationStackEntry>(
            [view = Top] { return view; },
            Stack.isEmpty() ? NavigationUriBuilder(NavigationPageType::Page).Create() : Stack.first());
    }

    QList<std::shared_ptr<NavigationStackEntry>> GetNavigationStackEntries() const override {
        QList<std::shared_ptr<NavigationStackEntry>> entries;
        for (const NavigationUri& uri : Stack)
            entries.append(std::make_shared<NavigationStackEntry>(nullptr, uri));
        return entries;
    }

    /// As the real one does, the shown page's layer keeps input away meanwhile.
    Subscription BlockInput() override {
        auto blocks = std::make_shared<std::pair<Subscription, Subscription>>(FakeNavigation::BlockInput(),
                                                                              Top ? Top->BlockInput() : Subscription());
        return Subscription([blocks] { *blocks = {}; });
    }

    QList<NavigationUri> Stack;
    std::shared_ptr<INavigationView> Top;
};

/// Edit pages of an order over the real engine. The script's `order(props)` gives the page: a general tab with the
/// subject, a details tab with the serial number, which must have three characters, and `props` over the page's own.
/// `saves` holds what each `saveAsync` got, `validations` counts the calls of `validate`, whose verdict `verdict`
/// gives; while `slow` is set, a save waits for `release()`.
class EditPageTest : public PageKindsTest {
protected:
    explicit EditPageTest(const TestWindowOptions& options = {}, const std::optional<QDir>& dataFolder = std::nullopt)
        : PageKindsTest(options, dataFolder) {
        Service::Navigation.Reset();
        Service::Navigation.Set(stack);
        data.Js.Load(uR"(
            var saves = [], validations = 0, deletes = 0, closes = 0, slow = false, held = [];
            var verdict = () => ({ result: 'valid' });
            function release() { for (const resolve of held.splice(0)) resolve(); }
            function atLeastThree(value) {
                return (value ?? '').length >= 3 ? { result: 'valid' } : { result: 'invalid', message: 'Too short' };
            }
            function order(props, serial) {
                return { type: 'editPage',
                    props: Object.assign({ id: 'order', title: 'Order', mode: 'add',
                        validate: (current, original) => { validations++; return verdict(current, original); },
                        saveAsync: async current => {
                            saves.push(JSON.stringify(current));
                            if (slow) await new Promise(resolve => held.push(resolve));
                        } }, props),
                    children: [
                        { type: 'tab', props: { id: 'general', caption: 'General' }, children: [
                            { type: 'textEdit', id: 'subject', props: { caption: 'Subject', value: 'Leak' } }] },
                        { type: 'tab', props: { id: 'details', caption: 'Details' }, children: [
                            { type: 'textEdit', id: 'serial', props: { caption: 'Serial number',
                                value: serial ?? 'SN-4', validateInput: atLeastThree } }] }] };
            })"_s);
    }

    /// Opens `order(props, serial)`: `props` and `serial` as script expressions.
    std::shared_ptr<EditPageModel> OpenOrder(const QString& props = u"{}"_s, const QString& serial = u"undefined"_s) {
        host = OpenPage(u"() => order("_s + props + u", "_s + serial + u")"_s);
        return ModelOf<EditPageModel>(host);
    }

    /// Presses a button as its view does, and lets the script's work run.
    static Task<> PressAsync(const std::shared_ptr<TextButtonModel>& button) { return button->Command()(); }

    QStringList Saves() {
        QStringList saved;
        for (const Value& text : data.Js.Eval(u"saves"_s).AsList())
            saved.append(text.AsString());
        return saved;
    }
    int Count(const QString& name) { return data.Js.Eval(name).AsInt32(); }

    /// The page's own target, as the stack lists it once the page is on top.
    static NavigationUri OwnUri() { return PageUri({{u"uid"_s, u"o1"_s}}); }
    static NavigationUri SearchPageUri() { return NavigationUriBuilder(NavigationPageType::SearchPage).Create(); }

    std::shared_ptr<IEditAsPageElement> Edit(const std::shared_ptr<EditPageModel>& page, const QString& id) {
        for (const auto& tab : page->Tabs()) {
            for (const auto& slot : tab->CustomModels()) {
                if (slot->Id() == id)
                    return std::dynamic_pointer_cast<IValidationElement>(Await(slot->GetModelAsync()))->GetEdit();
            }
        }
        return nullptr;
    }

    std::shared_ptr<StackNavigation> stack = std::make_shared<StackNavigation>();
    std::shared_ptr<CustomPageModel> host;
};

} // namespace Korvid
