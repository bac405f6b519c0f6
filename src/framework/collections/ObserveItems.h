#pragma once

#include "framework/collections/ListDiff.h"
#include "framework/errors/FailureReport.h"
#include "framework/observables/Observe.h"

#include <QScopeGuard>

namespace Quillmark {

/// Calls `handler(step, items)` for each step that keeps a copy of the list `expression()` up to date, beginning with
/// the insertion of the present items; `items` are those that the step removes, moves or inserts. It is for code that
/// holds something per item. When the handler changes the list, those steps follow the running ones. A step that fails
/// is logged and the others go on.
template <class Expression, class Handler>
Subscription ObserveItems(Expression expression, Handler handler) {
    using List = std::decay_t<decltype(expression())>;
    struct Mirror {
        Handler Report;
        List Items;
        std::optional<List> Next;
        bool IsUpdating = false;
        bool IsEnded = false;

        void ChangeTo(const List& list) {
            for (const ListStep& step : DiffLists(Items, list)) {
                try {
                    if (!IsEnded)
                        Report(step, ApplyStep(step, Items, list));
                } catch (...) {
                    ReportFailure(u"A list's observer failed."_s, std::current_exception());
                }
            }
        }
    };
    auto mirror = std::make_shared<Mirror>(std::move(handler));
    auto following = Follow(std::move(expression), [mirror](const List& list) {
        mirror->Next = list;
        if (std::exchange(mirror->IsUpdating, true))
            return;
        const auto done = qScopeGuard([&] { mirror->IsUpdating = false; });
        while (mirror->Next)
            mirror->ChangeTo(*std::exchange(mirror->Next, std::nullopt));
    });
    return Subscription([mirror, following = std::move(following)] { mirror->IsEnded = true; });
}

} // namespace Quillmark
