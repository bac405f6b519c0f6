#pragma once

#include "ui/controls/image_button/ImageButtonExModel.h"
#include "ui/edits/base/IValidationElement.h"
#include "ui/pages/headers/wizard/IWizardHeaderModel.h"
#include "ui/pages/kinds/EditPageTest.h"
#include "ui/pages/kinds/wizard/WizardPageModel.h"
#include "ui/pages/kinds/wizard/steps/IIntermediateStepModel.h"
#include "ui/pages/segments/tabs/TabModel.h"

namespace Korvid {

/// A completion wizard over the real engine. `wizard(props)` gives the page: step A ("Checks", a note of at least three
/// characters and a hint), step B ("Parts"), which its condition skips while `skipB` is set, and step C ("Time", the
/// hours); `general` adds the welcome and closing steps. The script records in `calls` each call of a step's
/// `validate` and action and of the page's `saveAsync` with the data it got; `verdict(id, data)` answers each
/// `validate`, `actionVerdict(id)` each action; `saveFails` rejects the save, `finalFails` the closing content, and
/// `contents` lists the steps whose content was asked for. The closing step's action records itself in `closes` and,
/// while `slow` is set, waits for `release()`.
class WizardPageTest : public EditPageTest {
protected:
    explicit WizardPageTest(const TestWindowOptions& options = {}) : EditPageTest(options) {
        data.Js.Load(uR"(
            var calls = [], skipB = true, saveFails = false, finalFails = false, closes = [], contents = [];
            var verdict = (id, data) => ({ result: 'valid' });
            var actionVerdict = id => ({ result: 'valid' });
            // What a step's values were, as "A{note:Leak}".
            function summary(data) {
                return data.map(step => step.id + JSON.stringify(step.currentValues).replace(/"/g, '')).join(' ');
            }
            function formStep(id, caption, children, extra) {
                return Object.assign({ id, contentAsync: async (context, data, options) => (contents.push(id), {
                    props: { caption, nextHint: id === 'A' ? 'Parts next' : undefined,
                        validate: (context, data, isValid) => {
                            calls.push(id + ' validate ' + summary(data));
                            return verdict(id, data);
                        },
                        actionAsync: async (context, data, why) => {
                            calls.push(id + ' action ' + why + ' ' + summary(data));
                            return actionVerdict(id);
                        } },
                    children }) }, extra);
            }
            function wizard(props, general) {
                const page = { type: 'wizardPage', props: Object.assign({ id: 'completion', context: { order: 'o1' },
                    getSteps: (context, data) => {
                        calls.push('getSteps ' + context.order);
                        return [
                            formStep('A', 'Checks', [{ type: 'textEdit', id: 'note',
                                props: { caption: 'Note', value: 'ok', validateInput: atLeastThree } }]),
                            formStep('B', 'Parts', [], { condition: () => skipB }),
                            formStep('C', 'Time', [{ type: 'textEdit', id: 'hours',
                                props: { caption: 'Hours', value: '1' } }])];
                    },
                    saveAsync: async (context, data, why) => {
                        calls.push('save ' + why + ' ' + summary(data));
                        if (saveFails)
                            throw new Error('The office is offline');
                    } }, props) };
                if (general) {
                    page.props.getFirstContent = async (context, options) => ({
                        props: { id: 'welcome', caption: 'Completion', icon: 'assistant', subTitle: ['Close the order'],
                            validate: data => ({ result: 'valid' }) },
                        children: [] });
                    page.props.getFinalContent = async (context, data) => {
                        if (finalFails)
                            throw new Error('No summary');
                        return { props: { id: 'done', icon: 'assistant', subTitle: ['All done'], nextText: 'Sync',
                            closeActionAsync: async () => {
                                closes.push('close');
                                if (slow)
                                    await new Promise(resolve => held.push(resolve));
                            } }, children: [] };
                    };
                }
                return page;
            })"_s);
    }

    /// Opens `wizard(props, general)`: `props` as a script expression.
    std::shared_ptr<WizardPageModel> OpenWizard(const QString& props = u"{}"_s, bool general = false) {
        host = OpenPage(u"() => wizard("_s + props + (general ? u", true)"_s : u")"_s));
        Settle(host);
        host->NotifyGetVisible(); // as the navigation does once the page is on its stack
        return ModelOf<WizardPageModel>(host);
    }

    /// Runs a button as its view does.
    static void Press(const std::shared_ptr<ImageButtonExModel>& button) { Await(button->RunActionAsync(nullptr)); }

    QStringList Calls() {
        QStringList calls;
        for (const Value& call : data.Js.Eval(u"calls.splice(0)"_s).AsList())
            calls.append(call.AsString());
        return calls;
    }

    /// The edit of `id` on the step on screen.
    std::shared_ptr<IEditAsPageElement> StepEdit(const std::shared_ptr<WizardPageModel>& page, const QString& id) {
        for (const auto& slot : page->CurrentTab()->CustomModels()) {
            if (slot->Id() == id)
                return std::dynamic_pointer_cast<IValidationElement>(Await(slot->GetModelAsync()))->GetEdit();
        }
        return nullptr;
    }

    void Type(const std::shared_ptr<WizardPageModel>& page, const QString& id, const QString& text) {
        Await(StepEdit(page, id)->UpdateValueAsync(text));
    }

    static QString StepId(const std::shared_ptr<WizardPageModel>& page) {
        return page->CurrentStep() ? page->CurrentStep()->Id() : QString();
    }

    static QStringList IntermediateIds(const std::shared_ptr<WizardPageModel>& page) {
        QStringList ids;
        for (const auto& step : page->IntermediateSteps())
            ids.append(step->Id());
        return ids;
    }

    /// Each mark of the header's bar as "A:Pass".
    static QStringList Marks(const std::shared_ptr<WizardPageModel>& page) {
        static const char* const States[] = {"New", "Pass", "Active", "Skipped"};
        QStringList marks;
        for (const auto& mark : page->WizardHeader()->ProgressBarModel()->ProgressIndicators())
            marks.append(mark->Id() + u':' + QLatin1String(States[int(mark->State())]));
        return marks;
    }
};

} // namespace Korvid
