#pragma once

#include "ui/pages/kinds/wizard/steps/StepModel.h"
#include "ui/pages/segments/tabs/IHtmlSourceProvider.h"

namespace Korvid {

class HtmlReportDocument;
class SignatureEdit2Model;

/// A step of the script's list with the `type` "htmlReport": its content's `generateReportAsync` writes a report from
/// the data of all steps, and the step shows it, with a box for each of its signature edits, in place of cards. The
/// report is written once, when the step is made; signing only refreshes the boxes in the document that it keeps.
/// Only `conditionAsync` can skip it. UI thread.
class HtmlStepModel : public StepModel, public IHtmlSourceProvider {
public:
    HtmlStepModel(JsObjectPtr definition, Value context, WizardPageDataList data, const PageServices& services);
    ~HtmlStepModel() override;

    /// The page that a report without text shows.
    static QString DefaultWebSource();

    Task<> InitAsync(Task<> pageInitialized) override;
    /// With invalid edits the boxes show it, and the script is not asked.
    Task<JsObjectPtr> CustomValidateFuncAsync(Value context, WizardPageDataList data, bool isValid) override;

    /// Empty until the first report: while the script writes, the view shows nothing rather than "No Content".
    QString WebSource() const override { return webSource_.Get(); }
    /// Writes the report in the background; a failure shows on the error page, and the last report stays.
    void GenerateReport() override;
    void UpdateReport() override;

    /// The records of the steps before, then this step's own: the values of its signature edits, copied.
    WizardPageDataList GetPageData() const;
    /// Once every element of the step has its model, so that its signature edits exist.
    Task<> EnsureEditValidationElementsInitializedAsync();

    /// The signature edit of the element `id`, or null.
    std::shared_ptr<SignatureEdit2Model> SignatureById(const QString& id) const;

protected:
    void DoUpdate(const JsObjectPtr& structure, Task<> pageInitialized) override;
    std::shared_ptr<Korvid::TabModel> CreateTab() override;
    bool ReadsPlainCondition() const override { return false; }
    void OnFirstContentApplied() override { GenerateReport(); }

private:
    Task<> GenerateReportAsync();

    Quillmark::Observable<QString> webSource_{{this, "WebSource"}, u""_s};
    JsObjectPtr generateReport_;
    std::unique_ptr<HtmlReportDocument> document_;
};

} // namespace Korvid
