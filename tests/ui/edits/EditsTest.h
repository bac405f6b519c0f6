#pragma once

#include "foundation/guid/GuidService.h"
#include "support/core/Await.h"
#include "support/navigation/FakeNavigation.h"
#include "support/scripting/TestEngine.h"
#include "support/services/ScopedService.h"
#include "ui/edits/samples/NoteEditModel.h"
#include "ui/elements/base/CustomElementModel.h"

#include <gtest/gtest.h>

namespace Korvid {

/// A real engine, the services that edits reach, and the page script's record of what it heard.
///
/// Scripts have `committed` (what `valueCommitted` received), `asked` (each value that `validateInput` judged) and
/// `answers`, the validations that wait until the test answers them with `answer(value, result)`.
class EditsTest : public testing::Test {
protected:
    EditsTest() {
        js.Load(R"(
            var committed = [], asked = [], answers = [];
            function record(value, source) { committed.push([value, source]); }
            function answerLater(value) {
                asked.push(value);
                return new Promise(resolve => answers.push({ value, resolve }));
            }
            function answer(value, result) {
                const index = answers.findIndex(a => a.value === value);
                answers.splice(index, 1)[0].resolve({ result, message: result === 'valid' ? '' : 'Not ' + value });
            }
            function atLeast(length) {
                return value => {
                    asked.push(value);
                    return (value ?? '').length >= length ? { result: 'valid' }
                                                          : { result: 'invalid', message: 'Too short' };
                };
            })");
    }

    /// An edit that applied the definition.
    std::shared_ptr<NoteEditModel> EditOf(const QString& props) {
        auto edit = Make<NoteEditModel>();
        Update(*edit, props);
        return edit;
    }

    void Update(ElementModelBase& edit, const QString& props) {
        edit.Update(*js.Snapshot(props), *js.Snapshot(u"[]"_s));
    }

    /// What `valueCommitted` received, as "value/source" texts.
    QStringList Committed() {
        RunQueuedWork();
        QStringList texts;
        for (const Value& call : js.Eval(u"committed"_s).AsList())
            texts.append(call.At(0).ToString() + u'/' + call.At(1).ToString());
        return texts;
    }

    qsizetype TimesAsked() { return js.Eval(u"asked.length"_s).AsInt32(); }

    ScopedService guids{Service::GuidService, std::make_shared<GuidService>()};
    std::shared_ptr<FakeNavigation> navigation = std::make_shared<FakeNavigation>();
    ScopedService navigationService{Service::Navigation, navigation};
    TestEngine js;
};

} // namespace Korvid
