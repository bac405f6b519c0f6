#include "packages/hotreload/HotReloadStatusModel.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

TEST(HotReloadStatusModel, FollowsTheReportsOfTheUpdateClient) {
    struct Case {
        QString Report;
        HotReloadStatus Status;
        double Progress;
        QString Message;
        bool IsUpdated = false;
    };
    const double none = std::nan("");
    // Each starts from a model in Check, with 10% and a message.
    for (const Case& each : std::initializer_list<Case>{
             {"log:[WDS] 42% - [./src/pages/order.js] building modules", HotReloadStatus::Check, 0.42,
              "building modules"},
             {"log:[WDS] Hot Module Replacement enabled.", HotReloadStatus::Check, none,
              "Hot Module Replacement enabled."},
             {"log:something else", HotReloadStatus::Check, none, ""},
             {"log:[WDS] App updated. ReCompiling...", HotReloadStatus::Pending, none, ""},
             {"status:prepare", HotReloadStatus::Prepare, 0.1, "old"},
             {"status:apply:extra", HotReloadStatus::Apply, 0.1, "old"},
             {"status:IDLE", HotReloadStatus::Unknown, 0.1, "old"},
             {"status:", HotReloadStatus::Unknown, 0.1, "old"},
             {"status:idle", HotReloadStatus::Idle, none, "", true},
             {"webpackHotUpdate", HotReloadStatus::Check, 0.1, "old"},
         }) {
        SCOPED_TRACE(each.Report.toStdString());
        const auto model = Make<HotReloadStatusModel>();
        model->SetStatus(HotReloadStatus::Check);
        model->SetProgress(0.1);
        model->SetMessage(u"old"_s);
        EXPECT_EQ(model->Apply(each.Report), each.IsUpdated);
        EXPECT_EQ(model->Status(), each.Status);
        EXPECT_EQ(model->HasProgress(), !std::isnan(each.Progress));
        if (!std::isnan(each.Progress))
            EXPECT_DOUBLE_EQ(model->Progress(), each.Progress);
        EXPECT_EQ(model->Message(), each.Message);
    }
}

TEST(HotReloadStatusModel, ReportsEveryIdleAsAnUpdate) {
    const auto model = Make<HotReloadStatusModel>();
    EXPECT_EQ(model->Status(), HotReloadStatus::Idle);
    EXPECT_TRUE(model->Apply(u"status:idle"_s));
    EXPECT_TRUE(model->Apply(u"status:idle"_s));
    EXPECT_EQ(HotReloadStatusModel::Name(HotReloadStatus::Dispose), u"Dispose");
}

} // namespace
} // namespace Korvid
