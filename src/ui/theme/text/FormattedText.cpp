#include "ui/theme/text/FormattedText.h"

#include "framework/support/Format.h"
#include "ui/theme/text/Fonts.h"
#include "ui/theme/text/PlainTextSpan.h"

namespace Korvid {
namespace {

bool HasAction(const FormattedText::Part& part) {
    return bool(part.OnTapped);
}

/// The software renderer draws all text of one colour as one run, and underlines all of it if its start is underlined.
/// So each link gets a shade of its own, which the eye cannot tell from the text's.
QColor LinkShade(QColor color, qsizetype index) {
    color.setBlue(color.blue() ^ static_cast<int>(1 + index % 15));
    return color;
}

} // namespace

QString FormattedText::Text() const {
    QString text;
    for (const Part& part : parts_)
        text += part.Text;
    return text;
}

int FormattedText::ActionCount() const {
    return static_cast<int>(std::ranges::count_if(parts_, HasAction));
}

FormattedText::Action FormattedText::FirstAction() const {
    const auto found = std::ranges::find_if(parts_, HasAction);
    return found != parts_.end() ? found->OnTapped : Action();
}

QString FormattedText::MarkupImpl(const QColor& color, int smallTextSize) const {
    QString markup;
    for (qsizetype index = 0; index < parts_.size(); ++index) {
        const Part& part = parts_[index];
        const QColor shade = HasAction(part) ? LinkShade(color, index) : color;
        QString style = Format("color:{};", shade.name(QColor::HexArgb));
        if (part.IsBold)
            style += Format("font-family:'{}';", QString(Fonts::Bold));
        if (part.IsSmall)
            style += Format("font-size:{}px;", smallTextSize);
        const QString span = PlainTextSpan(part.Text, style);
        markup += HasAction(part) ? Format(R"(<a href="{}">{}</a>)", index, span) : span;
    }
    return markup;
}

void FormattedText::ActivateImpl(const QString& link) {
    const Part part = parts_.value(link.toInt());
    if (!HasAction(part) || !running_.IsCompleted())
        return;
    running_ = RunAsync(part.OnTapped);
    Detach(running_);
}

Task<> FormattedText::RunAsync(Action action) {
    const auto self = Shared(this); // The action may update the page, and so replace this text.
    co_await action();
}

} // namespace Korvid
