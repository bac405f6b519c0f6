#pragma once

#include "framework/commands/Commands.h"
#include "framework/observables/ViewAccess.h"
#include "ui/controls/image_button/ImageButtonExViewModel.h"
#include "ui/pages/segments/sections/GeneralSectionModel.h"
#include "ui/pages/segments/sections/SectionViewModelBase.h"

#include <QColor>

namespace Korvid {

/// The header row of a general section: title, icon or collapse arrow, and action button. Belongs to the UI thread.
class GeneralSectionViewModel : public SectionViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Title, section_->Title())
    DERIVED_PROPERTY(QString, SubTitle, section_->SubTitle())
    DERIVED_PROPERTY(Korvid::TitleStyle, TitleStyle, section_->TitleStyle())
    /// A collapsible section shows its arrow in place of its icon.
    DERIVED_PROPERTY(QString, Icon, section_->IsCollapsed() ? QString() : section_->Icon())
    DERIVED_OBJECT(ImageButtonExViewModel, ImageButtonViewModel, Make<ImageButtonExViewModel>(section_->ButtonModel()))
    DERIVED_PROPERTY(bool, IsCollapsible, section_->IsCollapsed().has_value())
    TWO_WAY_PROPERTY(bool, IsCollapsed, section_->IsCollapsed().value_or(false), section_->SetIsCollapsed(value))
    /// A tap on the header: collapses or expands a collapsible section.
    COMMAND_IF(ToggleCollapsed, IsCollapsible(), SetIsCollapsed(!IsCollapsed()))

public:
    explicit GeneralSectionViewModel(std::shared_ptr<GeneralSectionModel> model);

    /// The title and the subtitle as one paragraph, each in its colour and pixel size, after each other with a space
    /// and a zero-width no-break space between them. Neither text becomes markup.
    VIEW_INVOKABLE(static QString, TitleMarkup,
                   (const QString& title, const QColor& titleColor, int titleSize, const QString& subTitle,
                    const QColor& subTitleColor, int subTitleSize),
                   TitleMarkupImpl(title, titleColor, titleSize, subTitle, subTitleColor, subTitleSize))
    static QString TitleMarkupImpl(const QString& title, const QColor& titleColor, int titleSize,
                                   const QString& subTitle, const QColor& subTitleColor, int subTitleSize);

private:
    const std::shared_ptr<GeneralSectionModel> section_;
};

} // namespace Korvid
