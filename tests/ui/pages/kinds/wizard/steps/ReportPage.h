#pragma once

#include "foundation/values/Json.h"
#include "support/core/Await.h"
#include "support/ui/WaitUntilPainted.h"
#include "ui/web/HybridWebView.h"

namespace Korvid {

/// The page of a report step in its real web view: what it asked to load, how often it loaded, and answers from
/// the page's own scripts.
class ReportPage {
public:
    /// Follows the view from now on.
    void Follow(HybridWebView* view) {
        view_ = view;
        view_->Bridge().RegisterCallback(u"evaluated"_s, [this](const QString& json) {
            const Value answer = ParseJson(json);
            if (answer.At(0) == Value(evaluations_))
                evaluated_ = answer.At(1);
        });
        QObject::connect(view_, &HybridWebView::shouldOverrideUrlLoading,
                         [this](ShouldOverrideUrlLoadingEventArgs* request) { Asked.append(request->Uri()); });
        QObject::connect(view_, &HybridWebView::loadFinished, [this] { ++Loads; });
    }

    HybridWebView* View() const { return view_; }

    /// Until the page has loaded once more than `before` times.
    void WaitForLoad(int before) {
        WaitUntil([&] { return Loads > before; });
    }

    /// The value of an expression in the page, which may use `await`.
    Value Eval(const QString& expression) {
        evaluated_.reset();
        ++evaluations_;
        view_->InjectJavaScript(
            u"(async () => (%1))().catch(String).then(value => Native('evaluated', [%2, value]));"_s.arg(
                expression, QString::number(evaluations_)));
        WaitUntil([&] { return evaluated_.has_value(); });
        return *evaluated_;
    }

    /// The centre of an element of the page, in the window, to tap: only once the page has painted.
    QPointF CentreOf(const QString& selector) {
        WaitUntilPainted(*view_);
        const Value box = Eval(u"document.querySelector(\"%1\").getBoundingClientRect().toJSON()"_s.arg(selector));
        return view_->mapToScene(
            {box["x"].AsDouble() + box["width"].AsDouble() / 2, box["y"].AsDouble() + box["height"].AsDouble() / 2});
    }

    /// The colour of a signature box's frame.
    QString FrameColour() {
        return Eval(u"getComputedStyle(document.querySelector('fieldset')).borderTopColor"_s).AsString();
    }

    QList<QUrl> Asked;
    int Loads = 0;

private:
    HybridWebView* view_ = nullptr;
    std::optional<Value> evaluated_;
    int evaluations_ = 0;
};

} // namespace Korvid
