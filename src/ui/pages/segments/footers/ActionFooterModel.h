#pragma once

#include "foundation/colors/ColorStyle.h"
#include "framework/observables/Properties.h"
#include "ui/elements/footer/IFooterModel.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// Up to two text buttons under a line: `{type: "actionFooter", leftAction, rightAction, menuItems}`, each action
/// `{caption, actionAsync, colorStyle}`. Without a right action, menu items give a "More" button that opens them. A
/// side without a caption or function is hidden, and keeps what it showed last.
class ActionFooterModel : public IFooterModel {
    STORED_VALUE(QString, LeftActionText)
    STORED_VALUE(QString, RightActionText)
    STORED_VALUE(std::shared_ptr<ICommand>, LeftAction)
    /// Takes the tapped button, at which the menu opens.
    STORED_VALUE(std::shared_ptr<ICommand>, RightAction)
    STORED_VALUE(Korvid::ColorStyle, LeftColor, ColorStyle::Primary)
    STORED_VALUE(Korvid::ColorStyle, RightColor, ColorStyle::Primary)
    STORED_VALUE(bool, IsLeftActionVisible)
    STORED_VALUE(bool, IsRightActionVisible)

public:
    explicit ActionFooterModel(const IJsObject& props) { Update(props); }

    void Update(const IJsObject& props) override;

private:
    using Latest = std::shared_ptr<std::shared_ptr<IJsObject>>;

    void UpdateLeft(const IJsObject* action);
    void UpdateRight(const IJsObject* action, std::shared_ptr<IJsObject> menuItems);

    // What the sides' commands run: what the latest update gave them. A command is made once per side and kind, so
    // that an unchanged update announces nothing.
    const Latest leftFunction_ = std::make_shared<std::shared_ptr<IJsObject>>();
    const Latest rightFunction_ = std::make_shared<std::shared_ptr<IJsObject>>();
    const Latest menuItems_ = std::make_shared<std::shared_ptr<IJsObject>>();
    bool isRightAMenu_ = false;
};

class ActionFooterViewModel : public ObservableObject, public IFooterViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, LeftActionText, model_->LeftActionText())
    DERIVED_OBJECT(ICommand, LeftAction, model_->LeftAction())
    DERIVED_PROPERTY(Korvid::ColorStyle, LeftColor, model_->LeftColor())
    DERIVED_PROPERTY(bool, LeftActionVisible, model_->IsLeftActionVisible())
    DERIVED_PROPERTY(QString, RightActionText, model_->RightActionText())
    DERIVED_OBJECT(ICommand, RightAction, model_->RightAction())
    DERIVED_PROPERTY(Korvid::ColorStyle, RightColor, model_->RightColor())
    DERIVED_PROPERTY(bool, RightActionVisible, model_->IsRightActionVisible())

public:
    explicit ActionFooterViewModel(std::shared_ptr<ActionFooterModel> model);

    /// Never runs: only the two buttons act.
    std::shared_ptr<ICommand> Command() const override { return command_; }

private:
    const std::shared_ptr<ActionFooterModel> model_;
    const std::shared_ptr<ICommand> command_;
};

} // namespace Korvid
