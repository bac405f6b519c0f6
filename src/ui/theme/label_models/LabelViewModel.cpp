/*
 * Holds a label's text and style, taken from a plain text, a `LabelModel` or several labels
 * joined. Visibility follows the text by a subscription made in the first constructor, to which
 * the others delegate; it lasts through every change of model.
 */
#include "ui/theme/label_models/LabelViewModel.h"

#include "ui/theme/label_models/MirrorValue.h"

namespace Korvid {
namespace {

// Null and empty labels are skipped, so that no bullet stands beside a gap: "A", "" and "B" give A
// and B with one bullet.
QString JoinedTextOf(const ObjectList<LabelViewModel>& labels) {
    QStringList texts;
    for (const auto& label : labels) {
        if (label && !label->Text().isEmpty())
            texts += label->Text();
    }
    return texts.join(u"\uFEFF  \u2022  \uFEFF");
}

} // namespace

LabelViewModel::LabelViewModel(QString text, ApplicationStyle style) {
    SetText(std::move(text));
    SetTextApplicationStyle(style);
    textChanges_ = Follow([this] { return Text(); }, [this](const QString&) { AssignIsVisible(); });
}

LabelViewModel::LabelViewModel(std::shared_ptr<LabelModel> model) : LabelViewModel(QString()) {
    PrepareModel(std::move(model));
}

// The joined text is taken once; later changes of the labels don't reach it.
LabelViewModel::LabelViewModel(const ObjectList<LabelViewModel>& labels) : LabelViewModel(JoinedTextOf(labels)) {}

std::shared_ptr<LabelViewModel> LabelViewModel::EmptyLabel() {
    static const auto empty = Make<LabelViewModel>(QString());
    return empty;
}

void LabelViewModel::PrepareModel(std::shared_ptr<LabelModel> model) {
    // Ends the old model's subscriptions before the new model's values come in, so that only one
    // model writes to the label.
    modelChanges_.clear();
    SetModel(model);
    // With a null model the label keeps its last text, and its visibility is set from that.
    AssignIsVisible();
    // Every value is announced as it changes, the margin too: a view would keep an old margin otherwise.
    if (!model)
        return;
    modelChanges_.push_back(MirrorValue(model, &LabelModel::Text, this, &LabelViewModel::SetText));
    modelChanges_.push_back(MirrorValue(model, &LabelModel::TextColor, this, &LabelViewModel::SetTextColor));
    modelChanges_.push_back(MirrorValue(model, &LabelModel::TextColorStyle, this, &LabelViewModel::SetTextColorStyle));
    modelChanges_.push_back(MirrorValue(model, &LabelModel::Margin, this, &LabelViewModel::SetMargin));
    modelChanges_.push_back(
        MirrorValue(model, &LabelModel::BackgroundColor, this, &LabelViewModel::SetBackgroundColor));
    modelChanges_.push_back(MirrorValue(model, &LabelModel::FontFamily, this, &LabelViewModel::SetFontFamily));
    modelChanges_.push_back(MirrorValue(model, &LabelModel::Intensity, this, &LabelViewModel::SetIntensity));
    modelChanges_.push_back(
        MirrorValue(model, &LabelModel::TextApplicationStyle, this, &LabelViewModel::SetTextApplicationStyle));
}

} // namespace Korvid
