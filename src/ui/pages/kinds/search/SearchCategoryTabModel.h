#pragma once

#include "ui/pages/segments/tabs/TabModel.h"

namespace Korvid {

/// The tab of one search category, known by the category's id. UI thread.
class SearchCategoryTabModel : public TabModel {
public:
    SearchCategoryTabModel(QString categoryId, std::shared_ptr<IContextActionsModel> actions)
        : TabModel(std::move(actions)), categoryId_(std::move(categoryId)) {}

    QString Id() const override { return categoryId_; }

private:
    const QString categoryId_;
};

} // namespace Korvid
