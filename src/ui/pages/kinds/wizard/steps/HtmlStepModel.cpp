#include "ui/pages/kinds/wizard/steps/HtmlStepModel.h"

#include "foundation/logging/Log.h"
#include "foundation/texts/Texts.h"
#include "framework/errors/Exception.h"
#include "ui/edits/signature/named/SignatureEdit2Model.h"
#include "ui/pages/frame/validation/PageElementsValidationHandler.h"
#include "ui/pages/kinds/wizard/steps/report/HtmlReportDocument.h"
#include "ui/pages/segments/tabs/HtmlTabModel.h"

namespace Korvid {

namespace {

std::shared_ptr<SignatureEdit2Model> SignatureOf(const std::shared_ptr<ICustomElementModel>& slot) {
    return slot ? std::dynamic_pointer_cast<SignatureEdit2Model>(PageElementsValidationHandler::EditOf(slot->Model()))
                : nullptr;
}

} // namespace

HtmlStepModel::HtmlStepModel(JsObjectPtr definition, Value context, WizardPageDataList data,
                             const PageServices& services)
    : StepModel(std::move(definition), std::move(context), std::move(data), services) {}

HtmlStepModel::~HtmlStepModel() = default;

QString HtmlStepModel::DefaultWebSource() {
    return u"<html><body>"_s + Texts::General(u"NoContent"_s) + u"</body></html>"_s;
}

std::shared_ptr<Korvid::TabModel> HtmlStepModel::CreateTab() {
    return Make<HtmlTabModel>(std::static_pointer_cast<IHtmlSourceProvider>(Shared(this)), Id());
}

Task<> HtmlStepModel::InitAsync(Task<>) {
    // The report needs the signature edits, so its elements do not wait for the wizard to show the step.
    return StepModel::InitAsync(Task<>());
}

void HtmlStepModel::DoUpdate(const JsObjectPtr& structure, Task<> pageInitialized) {
    StepModel::DoUpdate(structure, std::move(pageInitialized));
    generateReport_ = PropsOf(structure, Id()).Get<JsFunctionPtr>("generateReportAsync");
}

Task<JsObjectPtr> HtmlStepModel::CustomValidateFuncAsync(Value context, WizardPageDataList data, bool isValid) {
    if (!isValid)
        UpdateReport();
    return StepModel::CustomValidateFuncAsync(std::move(context), std::move(data), isValid);
}

void HtmlStepModel::GenerateReport() {
    Detach(GenerateReportAsync());
}

Task<> HtmlStepModel::GenerateReportAsync() {
    // Nobody awaits the report: it holds its step, which the wizard may let go while the script writes.
    const auto self = Shared(this);
    std::exception_ptr failure;
    try {
        co_await EnsureEditValidationElementsInitializedAsync();
        const QString html = co_await StepScripts::TextAsync(generateReport_, Id(), u"generateReportAsync"_s,
                                                             {Context(), ToScriptArray(GetPageData())});
        if (html.isEmpty()) {
            webSource_.Set(DefaultWebSource());
            co_return;
        }
        QList<SignatureBox> boxes;
        for (const auto& slot : TabModel()->CustomModels()) {
            if (const auto signature = SignatureOf(slot)) {
                boxes.append({.Id = slot->Id(),
                              .Caption = signature->TextEditModel()->Value(),
                              .Image = signature->SingleSignatureEditModel()->Value()});
            }
        }
        auto document = HtmlReportDocument::Assemble(html, boxes, Title());
        document_ = std::move(document);
        webSource_.Set(document_->ToHtml());
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && !IsCancellation(failure)) {
        Log::LogError(LogText(u"the report could not be made"_s));
        co_await ShowFailureOfOwnWorkAsync(failure);
    }
}

void HtmlStepModel::UpdateReport() {
    if (!document_)
        return;
    QList<SignatureBoxState> states;
    for (const auto& slot : TabModel()->CustomModels()) {
        const auto signature = SignatureOf(slot);
        states.append({.Id = slot->Id(),
                       .HasEdit = signature != nullptr,
                       .Image = signature ? signature->SingleSignatureEditModel()->Value() : QString(),
                       .IsInvalid = signature && !signature->IsValid()});
    }
    document_->Refresh(states);
    webSource_.Set(document_->ToHtml());
}

WizardPageDataList HtmlStepModel::GetPageData() const {
    WizardPageDataList data = EarlierData();
    // As the store will hold the step: every edit's value by its id, a signature edit's as the map of its parts.
    // Only the signature edits count: the report is the step's face, so no other edit of it is ever shown. Each
    // gives the map of its parts, and nothing while it has none.
    WizardPageData own{.Id = Id()};
    for (const auto& slot : TabModel()->CustomModels()) {
        const auto signature = SignatureOf(slot);
        if (!signature)
            continue;
        if (const Value current = signature->CurrentValue(); current.IsMap())
            own.CurrentValues.Set(slot->Id(), current);
        if (const Value original = signature->OriginalValue(); original.IsMap())
            own.OriginalValues.Set(slot->Id(), original);
    }
    data.append(std::move(own));
    return data;
}

Task<> HtmlStepModel::EnsureEditValidationElementsInitializedAsync() {
    for (const auto& slot : TabModel()->CustomModels())
        co_await slot->GetModelAsync();
}

std::shared_ptr<SignatureEdit2Model> HtmlStepModel::SignatureById(const QString& id) const {
    for (const auto& slot : TabModel()->CustomModels()) {
        if (slot->Id() == id)
            return SignatureOf(slot);
    }
    return nullptr;
}

} // namespace Korvid
