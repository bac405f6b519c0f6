#pragma once

#include "ui/controls/action_buttons/ButtonFactory.h"
#include "ui/pages/segments/sections/SectionFooterModel.h"
#include "ui/pages/segments/sections/SectionModelBase.h"
#include "ui/pages/segments/sections/TitleStyle.h"

namespace Korvid {

/// A section that the script declares with "section": a header with title, subtitle, icon and action button, which
/// may collapse, and an optional footer. The collapse state is the script's only at the first update; after that it
/// is the user's. Belongs to the UI thread.
class GeneralSectionModel : public SectionModelBase {
    STORED_VALUE(QString, Title)
    STORED_VALUE(QString, SubTitle)
    STORED_VALUE(QString, Icon)
    STORED_VALUE(Korvid::TitleStyle, TitleStyle, Korvid::TitleStyle::Small)
    STORED_VALUE(std::shared_ptr<ImageButtonExModel>, ButtonModel)

public:
    static constexpr QStringView Keyword = u"section";

    /// What a section's props say, read whole before any of it is applied: a refused update leaves the section as it
    /// was.
    struct Definition {
        QString Title;
        QString SubTitle;
        QString Icon;
        Korvid::TitleStyle Style = Korvid::TitleStyle::Small;
        std::optional<bool> Collapsed;
        ButtonFactory::ButtonDefinition Button;
        std::optional<SectionFooterModel::Definition> Footer;
        QHash<QString, Korvid::Layout> ChildLayouts;
    };

    /// Use Create.
    explicit GeneralSectionModel(QString id);
    /// A section from its props, a snapshot; JsApiInvalidUsageException for wrong input.
    static std::shared_ptr<GeneralSectionModel> Create(const IJsObject& props, double sortOrder);
    static std::shared_ptr<GeneralSectionModel> Create(QString id, Definition definition, double sortOrder);

    /// JsApiInvalidUsageException, or the button's, the footer's or a layout's error, for wrong input.
    static Definition Read(const IJsObject& props);
    void Apply(Definition definition, double sortOrder);

    QString Id() const override { return id_; }
    QString SectionType() const override { return Keyword.toString(); }
    bool IsVisible() const override { return true; }
    void Update(const IJsObject& props, double sortOrder) override;

    /// The footer, now numbered `sortOrder`; null without one.
    std::shared_ptr<SectionFooterModel> GetFooter(double sortOrder);

private:
    void ApplyFooter(const std::optional<SectionFooterModel::Definition>& footer);
    static QHash<QString, Korvid::Layout> ReadChildLayouts(const JsObjectPtr& childLayouts);

    const QString id_;
    bool isCollapsedInitialized_ = false;
    std::shared_ptr<SectionFooterModel> footer_;
};

} // namespace Korvid
