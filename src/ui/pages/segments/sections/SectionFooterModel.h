#pragma once

#include "ui/controls/image_button/ImageButtonExModel.h"
#include "ui/pages/segments/sections/ISectionModel.h"

namespace Korvid {

class GeneralSectionModel;

/// The footer of a general section: one full-width button with a caption that runs the script's "actionAsync". It
/// stands in the tab's section list right after its section's cards, and is hidden while the section is collapsed.
/// Belongs to the UI thread.
class SectionFooterModel : public ISectionModel {
    STORED_VALUE(QString, Caption)
    STORED_VALUE(double, SortOrder, 0.0)
    STORED_VALUE(std::weak_ptr<GeneralSectionModel>, ParentSection)
    DERIVED_VALUE(bool, IsVisible, IsParentExpanded())

public:
    static constexpr QStringView Keyword = u"sectionFooter";

    /// What a footer's props say, read whole before any of it is applied.
    struct Definition {
        QString Caption;
        QString Icon;
        JsObjectPtr Action;
    };

    SectionFooterModel(const Definition& definition, QString id, double sortOrder);

    /// JsApiInvalidUsageException without a caption or an action.
    static Definition Read(const IJsObject& props);
    void Apply(const Definition& definition, double sortOrder);

    QString Id() const override { return id_; }
    QString SectionType() const override { return Keyword.toString(); }
    void Update(const IJsObject& props, double sortOrder) override;
    const std::shared_ptr<ImageButtonExModel>& ButtonModel() const { return buttonModel_; }

    /// Never collapses by itself; setting it throws NotSupportedException.
    std::optional<bool> IsCollapsed() const override { return false; }
    bool SetIsCollapsed(std::optional<bool> isCollapsed) override;
    /// Empty unless set: a footer shows no elements, the tab takes only its button.
    Quillmark::ObjectList<ICustomElementModel> ChildElementsList() const override { return childElements_; }
    void SetChildElementsList(QList<SectionChild> children) override;
    /// The parent's, since the footer closes its grid.
    QList<ResponsiveGridLayoutData> LayoutDataList() const override;
    QHash<QString, Korvid::Layout> ChildLayouts() const override { return {}; }

private:
    bool IsParentExpanded() const;
    static Task<> RunActionAsync(JsObjectPtr action);

    const QString id_;
    const std::shared_ptr<ImageButtonExModel> buttonModel_;
    const std::shared_ptr<JsObjectPtr> action_ = std::make_shared<JsObjectPtr>();
    Quillmark::ObjectList<ICustomElementModel> childElements_;
};

} // namespace Korvid
