#pragma once

#include "ui/pages/segments/actions/ContextActionsModel.h"
#include "ui/pages/segments/content/ContentParser.h"
#include "ui/pages/segments/infobar/InfoBarFactory.h"
#include "ui/pages/segments/tabs/ITabModel.h"

namespace Korvid {

/// The model of one tab. The page finds it again by its id and hands it each new structure; its content parser
/// keeps the sections and slots whose ids stay. Belongs to the UI thread.
class TabModel : public ContentParser, public ITabModel {
    STORED_VALUE(QString, Caption)
    STORED_VALUE(std::shared_ptr<IInfoBarModel>, InfoBarModel)
    STORED_VALUE(std::shared_ptr<IContextActionsModel>, TabActions)
    /// Announced, so that a tab view-model made before its owner sets the placeholder shows it.
    STORED_VALUE(std::shared_ptr<ElementModelBase>, PlaceholderModel)

public:
    /// A tab without script object, as a page whose children are elements, a wizard step or the search page has.
    explicit TabModel(std::shared_ptr<IContextActionsModel> actions = nullptr);
    /// The same with an id for good, such as a wizard step's.
    TabModel(QString id, std::shared_ptr<IContextActionsModel> actions);
    /// A tab from a script tab object; its `Id` is the object's "id" for good.
    TabModel(JsObjectPtr tabProperties, JsObjectPtr tabChildren, Task<> pageInitialized);

    QString Id() const override { return id_; }
    Quillmark::ObjectList<ISectionModel> Sections() const override { return ContentParser::Sections(); }
    void SetSections(Quillmark::ObjectList<ISectionModel> sections) override;
    Quillmark::ObjectList<ICustomElementModel> CustomModels() const override { return ContentParser::CustomModels(); }
    void SetCustomModels(Quillmark::ObjectList<ICustomElementModel> customModels) override;

    void Update(JsObjectPtr tabChildren, Task<> pageInitialized, JsObjectPtr actions) override;
    void Update(JsObjectPtr tabProperties, JsObjectPtr tabChildren, Task<> pageInitialized,
                JsObjectPtr actions) override;

    /// What an update of the tab reads, for Apply to install.
    struct Definition {
        QString Caption;
        std::optional<QList<PropertiesModel::RowDefinition>> InfoBarRows;
        JsObjectPtr ActionsProps;
        std::shared_ptr<ContextActionsModel> Actions;
        std::shared_ptr<ContentParser::Reading> Children;
    };
    /// The first half of Update: it changes nothing, so that a page reads all of its tabs before it changes one of
    /// them. Throws as Update does.
    Definition Read(const JsObjectPtr& tabProperties, const JsObjectPtr& tabChildren, Task<> pageInitialized,
                    JsObjectPtr actions) const;
    /// The second half, which refuses nothing that a reading has let pass.
    void Apply(Definition definition);
    void UpdateElementSelection(const std::optional<NavigationUri>& childPageUri) override;

private:
    QString id_;
};

} // namespace Korvid
