#pragma once

#include "ui/pages/frame/PageHostTest.h"
#include "ui/pages/kinds/wizard/steps/StepFactory.h"
#include "ui/pages/segments/tabs/TabModel.h"

namespace Korvid {

/// Steps over the real engine and database, made by the factory as a wizard makes them. Scripts count their calls in
/// the global `calls`, by function.
class StepTest : public PageHostTest {
protected:
    StepTest() { data.Js.Load(u"var calls = {}; var count = name => calls[name] = (calls[name] ?? 0) + 1;"_s); }

    int Calls(const QString& name) { return data.Js.Eval(u"calls['%1'] ?? 0"_s.arg(name)).AsInt32(); }

    PageServices Services() const { return {.Data = data.Manager()}; }

    std::shared_ptr<IIntermediateStepModel> Intermediate(const QString& definition, WizardPageDataList records = {}) {
        return Await(StepFactory::CreateIntermediateAsync(u"visit"_s, data.Js.Live(u"("_s + definition + u")"_s),
                                                          Value(u"ctx"_s), std::move(records), Services(), Task<>()));
    }

    static QStringList SlotIds(const std::shared_ptr<TabModel>& tab) {
        QStringList ids;
        for (const auto& slot : tab->CustomModels())
            ids.append(slot->Id());
        return ids;
    }
};

} // namespace Korvid
