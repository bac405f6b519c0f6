#pragma once

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "support/navigation/FakeNavigation.h"
#include "support/navigation/FakeViewServices.h"
#include "support/ui/WindowForm.h"
#include "ui/elements/ElementsTest.h"
#include "ui/elements/footer/IUIElementFooterFactory.h"
#include "ui/menus/provider/PopupMenuProvider.h"
#include "ui/theme/samples/NoteViewModel.h"

#include <map>

namespace Korvid {

/// A footer that only shows its caption: `{ type: 'noteFooter', caption }`.
class NoteFooterModel : public IFooterModel {
    STORED_VALUE(QString, Caption)

public:
    void Update(const IJsObject& props) override { SetCaption(props.GetOr("caption", QString())); }
};

/// Makes the note footers, and refuses every other kind as the real factory refuses unknown ones.
class NoteFooterFactory : public IUIElementFooterFactory {
public:
    std::shared_ptr<IFooterModel> CreateOrUpdate(std::shared_ptr<IFooterModel> current, const QString& type,
                                                 const IJsObject& props) override {
        if (type != u"noteFooter")
            throw JsApiInvalidUsageException(u"Only notes can be used as footer"_s);
        auto note = std::dynamic_pointer_cast<NoteFooterModel>(current);
        if (!note)
            note = Make<NoteFooterModel>();
        note->Update(props);
        return note;
    }

    std::shared_ptr<ObservableObject> GetViewModel(const std::shared_ptr<IFooterModel>& model) override {
        auto& viewModel = viewModels_[model.get()];
        if (!viewModel) {
            viewModel =
                Make<NoteViewModel>(u"noteFooter"_s, std::static_pointer_cast<NoteFooterModel>(model)->Caption());
        }
        return viewModel;
    }

private:
    std::map<IFooterModel*, std::shared_ptr<NoteViewModel>> viewModels_;
};

/// Records like its base, and opens script menus for real once it has the popup menus.
class MenuViewServices : public FakeViewServices {
public:
    Task<> DisplayPopupMenuFromJsArrayAsync(QList<std::shared_ptr<IJsObject>> items, QQuickItem* anchor,
                                            QList<MenuPositioning> positionings) override {
        MenuItems.append(items);
        Menus.push_back({nullptr, anchor, positionings});
        return PopupMenus ? PopupMenus->ShowMenuItemsFromJsArrayAsync(items, MenuAnchor::Of(anchor), positionings)
                          : Task<>();
    }

    std::shared_ptr<IPopupMenuProvider> PopupMenus;
    QList<QList<std::shared_ptr<IJsObject>>> MenuItems;
};

/// The work order of bundle/fields.tsx, its elements in slots as a page keeps them, in a window of the given form.
/// What the script's actions do lands in its `runs`.
class FieldElementsTest : public ElementsTest {
protected:
    explicit FieldElementsTest(const TestWindowOptions& options = {}) : ElementsTest(options) {
        JsObjectPtr page;
        js.Register(
            {.Name = "elements", .Methods = {{"registerPage", [&](JsObjectPtr generator) { page = generator; }}}});
        Await(js->LoadCodeFromFileAsync(BuildPath("tests/ui/elements/fields-bundle.js")));
        const Value structure = Await(SnapshotAsync(Await(page->CallAsyncThisAsync())));
        int order = 0;
        for (const Value& child : AsJsObject(structure)->GetOrEmpty("children")->ToArray()) {
            const JsObjectPtr element = AsJsObject(child);
            const QString id = CustomElementModel::IdOf(*element);
            auto slot = Make<CustomElementModel>(element, id, order++, nullptr);
            Await(slot->UpdateIfNeededAsync());
            slots_[id] = slot;
        }
    }

    const std::shared_ptr<CustomElementModel>& SlotOf(const QString& id) { return slots_.at(id); }
    std::shared_ptr<ObservableObject> ViewModelOf(const QString& id) { return factory->GetViewModel(slots_.at(id)); }
    template <class ViewModel>
    std::shared_ptr<ViewModel> ViewModelOf(const QString& id) {
        return std::dynamic_pointer_cast<ViewModel>(ViewModelOf(id));
    }
    template <class Model>
    std::shared_ptr<Model> ModelOf(const QString& id) {
        return std::dynamic_pointer_cast<Model>(slots_.at(id)->Model());
    }

    /// Gives the element another definition, as the page's next run would.
    void Redefine(const QString& id, const QString& element) {
        Await(slots_.at(id)->UpdateAsync(js.Snapshot(element), 0, nullptr));
    }

    /// Shows the elements one below the other, in the frames that a page's list gives them.
    void Show(const QStringList& ids) {
        QList<std::shared_ptr<ObservableObject>> viewModels;
        for (const QString& id : ids)
            viewModels.append(ViewModelOf(id));
        ShowElements(viewModels);
    }

    /// What the script's actions recorded, in order.
    QStringList Runs() {
        QStringList runs;
        for (const Value& run : FromScript<ValueList>(js.Run("return runs")))
            runs.append(run.ToString());
        return runs;
    }

    QQuickItem* In(const QString& element, const QString& id) { return window.Find(id, window.Find(element)); }

    std::shared_ptr<FakeNavigation> navigation = std::make_shared<FakeNavigation>();
    ScopedService navigationService{Service::Navigation, navigation};
    std::shared_ptr<MenuViewServices> views = std::make_shared<MenuViewServices>();
    ScopedService viewsService{Service::ViewServices, views};
    ScopedService footers{Service::UiElementFooterFactory, std::make_shared<NoteFooterFactory>()};

private:
    std::map<QString, std::shared_ptr<CustomElementModel>> slots_;
};

/// The same in a desktop's window and on a phone.
class FieldElementsWindowTest : public FieldElementsTest, public testing::WithParamInterface<WindowForm> {
protected:
    FieldElementsWindowTest() : FieldElementsTest(GetParam().Window) {}

    void SaveForm(const QString& name) {
        SaveInBothThemes(name + u'-' + GetParam().Name);
        window.Device().SetTheme(Theme::Light);
    }
};

inline const auto FieldForms =
    testing::Values(WindowForm{u"desktop"_s, {.Size = {900, 800}}},
                    WindowForm{u"phone"_s, {.Size = {400, 760}, .Idiom = FormFactor::Phone}});

} // namespace Korvid
