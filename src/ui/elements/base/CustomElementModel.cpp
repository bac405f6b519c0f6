#include "ui/elements/base/CustomElementModel.h"

#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/observables/ChangeBatch.h"
#include "navigation/IViewServices.h"
#include "scripting/errors/ScriptOptionException.h"
#include "scripting/objects/IJsObject.h"
#include "scripting/objects/ScriptLists.h"
#include "ui/elements/factory/IUiIntrinsicElementFactory.h"

#include <QElapsedTimer>

namespace Korvid {

namespace {

/// The trace lines of one update, each with the time since the one before.
class UpdateTrace {
public:
    explicit UpdateTrace(QString id) : id_(std::move(id)) {
        total_.start();
        step_.start();
    }

    void Step(const char* what) { Log::LogTrace("'{}': {} (+{}ms)", id_, what, step_.restart()); }
    qint64 Elapsed() const { return total_.elapsed(); }

private:
    QString id_;
    QElapsedTimer total_;
    QElapsedTimer step_;
};

} // namespace

CustomElementModel::CustomElementModel(JsObjectPtr element, QString id, double sortOrder, JsObjectPtr layout)
    : id_(std::move(id)), page_(ScriptLists::ReadPlace::Page()), element_(std::move(element)) {
    SetSortOrder(sortOrder);
    SetElementLayout(std::move(layout));
}

Task<std::shared_ptr<CustomElementModel>> CustomElementModel::CreateAsync(JsObjectPtr element, double sortOrder) {
    const QString id = element ? IdOf(*element) : QString();
    auto slot = Make<CustomElementModel>(element, id, sortOrder, nullptr);
    co_await slot->UpdateAsync(element, sortOrder, nullptr);
    co_return slot;
}

QString CustomElementModel::IdOf(const IJsObject& element) {
    const QString type = element.GetProperty("type").StringOr();
    const ScriptLists::ReadPlace place({}, type.isEmpty() ? u"an element"_s : Format("a {}", Excerpt(type)));
    const QString own = ScriptLists::ReadTextOrNone(element, "id");
    return own.isNull() ? ScriptLists::ReadTextOrNone(*element.GetOrEmpty("props"), "id") : own;
}

Task<> CustomElementModel::UpdateAsync(JsObjectPtr element, double sortOrder, JsObjectPtr layout) {
    SetSortOrder(sortOrder);
    SetElementLayout(std::move(layout));
    // A new slot holds its first definition from the start and may have applied it, when its page asked, before the
    // page's queued update hands it the same one again: that would set the element up twice.
    if (element != element_) {
        element_ = std::move(element);
        updateRequired_ = true;
    }
    return UpdateIfNeededAsync();
}

Task<> CustomElementModel::UpdateIfNeededAsync() {
    const auto self = Shared(this);
    const auto guard = co_await modelUpdateLock_.LockAsync();
    if (!updateRequired_)
        co_return;
    updateRequired_ = false;
    UpdateTrace trace(id_);
    Log::LogTrace("'{}': Calling generator function", id_);
    // A definition of the shown element's keyword updates it in place; what the user entered in it must outlive one
    // that fails.
    const auto shown = Model();
    const bool updatesInPlace = shown && !hasFailed_ && element_ && !ElementType().isNull() &&
                                element_->GetProperty("type").StringOr() == ElementType();
    std::exception_ptr failure;
    try {
        co_await ApplyAsync(element_);
        Log::LogTrace("'{}': Model update done ({}ms)", id_, trace.Elapsed());
    } catch (const OperationCanceledException&) {
        Log::LogFatalException(std::current_exception(),
                               u"Implementation issue and possible deadlock. A "
                               "CancellationToken (Likely from Lib) was not properly handled"_s);
        updateRequired_ = true;
        Log::LogTrace("'{}': Model update cancelled ({}ms)", id_, trace.Elapsed());
    } catch (const ScriptOptionException& refusal) {
        // The refusal names the option; the card also names the element that has it.
        failure = std::make_exception_ptr(refusal.Of(ElementType()));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && updatesInPlace && shown->HoldsUserInput() && Service::ViewServices.IsSet()) {
        // The element stays with the user's input, and takes the next definition as usual; the error page says why
        // this one was refused, and logs it.
        Log::LogError("'{}': Model update failed ({}ms); the element keeps what the user entered", id_,
                      trace.Elapsed());
        Detach(Service::ViewServices->ShowErrorOnErrorPageAsync(failure));
    } else if (failure) {
        Log::LogErrorException(failure, Format("'{}': Model update failed ({}ms)", id_, trace.Elapsed()));
        // The error card keeps the element's keyword, and so its id, for focus, scrolling and the remote control; the
        // next definition builds the element anew rather than updating the error card.
        hasFailed_ = true;
        SetModel(Service::UiIntrinsicElementFactory->GetErrorElementModel(failure));
    }
    SetShouldRender(Model() != nullptr);
    initialModelUpdateDone_.TrySetCompleted();
}

Task<> CustomElementModel::ApplyAsync(JsObjectPtr element) {
    if (!element) {
        const ChangeBatch batch;
        SetElementType({});
        SetModel(nullptr);
        co_return;
    }
    UpdateTrace trace(id_);
    const QString type = element->GetProperty("type").StringOr();
    const JsObjectPtr props = element->GetOrEmpty("props");
    const JsObjectPtr children = element->GetOrEmpty("children");
    trace.Step("Get element base props");
    // Named only around the reading itself: a place belongs to the thread, and an awaited update resumes anywhere.
    const QString owner = ScriptLists::ReadPlace::Name(type, id_);
    if (const auto model = Model(); model && !hasFailed_ && !type.isNull() && type == ElementType()) {
        {
            const ScriptLists::ReadPlace place(page_, owner);
            // A model that holds the user's input outlives a definition that fails, so that definition must not reach
            // it halfway: it is checked whole on a model of its own, which goes, before the kept one changes.
            if (model->HoldsUserInput())
                Service::UiIntrinsicElementFactory->GetModel(type, *props, *children);
            model->Update(*props, *children);
        }
        co_await model->UpdateAsync(props);
        trace.Step("Model could be reused, updated");
        co_return;
    }
    SetElementType(type);
    hasFailed_ = false;
    std::shared_ptr<ElementModelBase> model;
    {
        const ScriptLists::ReadPlace place(page_, owner);
        model = Service::UiIntrinsicElementFactory->GetModel(type, *props, *children);
    }
    if (model)
        co_await model->UpdateAsync(props);
    trace.Step("Created new model");
    SetModel(model);
    trace.Step("Set new model");
}

Task<std::shared_ptr<ElementModelBase>> CustomElementModel::GetModelAsync() {
    const auto self = Shared(this);
    co_await initialModelUpdateDone_.GetTask();
    {
        const auto guard = co_await modelUpdateLock_.LockAsync();
    }
    co_return Model();
}

} // namespace Korvid
