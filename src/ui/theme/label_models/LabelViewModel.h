#pragma once

#include "framework/collections/ListProperties.h"
#include "ui/theme/label_models/LabelModel.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// A styled text for a view, hidden while the text is empty. With a model it takes over each of the model's changes.
/// Belongs to the UI thread.
class LabelViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_VALUE(std::shared_ptr<LabelModel>, Model)
    STORED_PROPERTY(QString, Text)
    STORED_PROPERTY(bool, IsVisible)
    STORED_PROPERTY(QColor, TextColor)
    STORED_PROPERTY(QString, FontFamily)
    STORED_PROPERTY(Korvid::Thickness, Margin)
    STORED_PROPERTY(Korvid::ColorStyle, TextColorStyle, ColorStyle::Neutral)
    STORED_PROPERTY(Korvid::ApplicationStyle, TextApplicationStyle, ApplicationStyle::Neutral_Intensity900)
    STORED_PROPERTY(Korvid::ColorStyle, BackgroundColor)
    STORED_PROPERTY(Korvid::ColorIntensity, Intensity)

public:
    explicit LabelViewModel(QString text, ApplicationStyle style = ApplicationStyle::Neutral_Intensity900);
    explicit LabelViewModel(std::shared_ptr<LabelModel> model);
    /// The labels' present texts in one line, with a bullet between them.
    explicit LabelViewModel(const ObjectList<LabelViewModel>& labels);

    /// Shared by everyone, so never change it.
    static std::shared_ptr<LabelViewModel> EmptyLabel();

    void PrepareModel(std::shared_ptr<LabelModel> model);
    void AssignIsVisible() { SetIsVisible(!Text().isEmpty()); }

private:
    Subscription textChanges_;
    std::vector<Subscription> modelChanges_;
};

} // namespace Korvid
