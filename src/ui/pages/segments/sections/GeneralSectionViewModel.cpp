#include "ui/pages/segments/sections/GeneralSectionViewModel.h"

#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(GeneralSectionViewModel, "Tambrel.Pages", "GeneralSectionView");

GeneralSectionViewModel::GeneralSectionViewModel(std::shared_ptr<GeneralSectionModel> model)
    : SectionViewModelBase(model), section_(std::move(model)) {}

QString GeneralSectionViewModel::TitleMarkupImpl(const QString& title, const QColor& titleColor, int titleSize,
                                                 const QString& subTitle, const QColor& subTitleColor,
                                                 int subTitleSize) {
    const auto span = [](const QString& text, const QColor& color, int size) {
        return u"<span style=\"color:%1; font-size:%2px\">%3</span>"_s.arg(color.name(), QString::number(size),
                                                                           text.toHtmlEscaped());
    };
    return span(title, titleColor, titleSize) + u" \uFEFF"_s + span(subTitle, subTitleColor, subTitleSize);
}

} // namespace Korvid
