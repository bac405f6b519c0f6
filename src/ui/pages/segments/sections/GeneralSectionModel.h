#pragma once

#include "ui/controls/image_button/ImageButtonExModel.h"
#include "ui/pages/segments/sections/SectionModelBase.h"
#include "ui/pages/segments/sections/TitleStyle.h"

namespace Korvid {

class SectionFooterModel;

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

    /// Use Create.
    explicit GeneralSectionModel(QString id);
    /// A section from its props, a snapshot; JsApiInvalidUsageException for wrong input.
    static std::shared_ptr<GeneralSectionModel> Create(const IJsObject& props, double sortOrder);

    QString Id() const override { return id_; }
    QString SectionType() const override { return Keyword.toString(); }
    bool IsVisible() const override { return true; }
    void Update(const IJsObject& props, double sortOrder) override;

    /// The footer, now numbered `sortOrder`; null without one.
    std::shared_ptr<SectionFooterModel> GetFooter(double sortOrder);

private:
    void UpdateFooter(const JsObjectPtr& footer);
    static QHash<QString, Korvid::Layout> ReadChildLayouts(const JsObjectPtr& childLayouts);

    const QString id_;
    bool isCollapsedInitialized_ = false;
    std::shared_ptr<SectionFooterModel> footer_;
};

} // namespace Korvid
