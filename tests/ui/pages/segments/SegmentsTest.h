#pragma once

#include "support/core/Await.h"
#include "support/scripting/TestEngine.h"
#include "support/services/ScopedService.h"
#include "support/ui/TestWindow.h"
#include "ui/elements/base/CustomElementModel.h"
#include "ui/elements/factory/UiFactory.h"
#include "ui/pages/segments/samples/NoteCardModel.h"
#include "ui/pages/segments/sections/EmptySectionModel.h"
#include "ui/pages/segments/sections/GeneralSectionModel.h"
#include "ui/pages/segments/sections/SectionFooterModel.h"
#include "ui/pages/segments/tabs/TabModel.h"
#include "ui/pages/segments/tabs/TabViewModel.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <gtest/gtest.h>

namespace Korvid {

/// A real engine, the element factory and a window, and tabs built from script structures.
class SegmentsTest : public testing::Test {
protected:
    explicit SegmentsTest(const TestWindowOptions& options = {}) : window(options) {}

    /// A tab whose children an expression gives, after their element updates have run.
    std::shared_ptr<TabModel> TabOf(const QString& children) {
        auto tab = Make<TabModel>();
        Update(*tab, children);
        return tab;
    }

    void Update(TabModel& tab, const QString& children, Task<> pageInitialized = {}) {
        tab.Update(js.Snapshot(children), std::move(pageInitialized), nullptr);
        Settle(tab);
    }

    /// Lets the queued element updates of the tab run to their end.
    static void Settle(const TabModel& tab) {
        Await(ContentParser::WaitForBackgroundQueueAsync());
        for (const auto& slot : tab.CustomModels())
            Await(slot->GetModelAsync());
    }

    /// `count` note cards with ids prefix0, prefix1, ... as script array entries.
    static QString Cards(const QString& prefix, int count) {
        QStringList cards;
        for (int index = 0; index < count; ++index)
            cards.append(
                u"{ type: 'noteCard', id: '%1%2', props: { title: 'Card %2', text: 'Line of %1%2' } }"_s.arg(prefix)
                    .arg(index));
        return cards.join(u", "_s);
    }

    static QString Section(const QString& id, const QString& children, const QString& extraProps = {}) {
        return u"{ type: 'section', props: { id: '%1', title: 'Section %1', titleStyle: 'medium'%2 }, children: [%3] }"_s
            .arg(id, extraProps.isEmpty() ? QString() : u", "_s + extraProps, children);
    }

    static QStringList IdsOf(const Quillmark::ObjectList<ISectionModel>& sections) {
        QStringList ids;
        for (const auto& section : sections)
            ids.append(section->SectionType() + u':' + section->Id());
        return ids;
    }

    static QStringList IdsOf(const Quillmark::ObjectList<ObservableObject>& viewModels) {
        QStringList ids;
        for (const auto& viewModel : viewModels)
            ids.append(viewModel->property("Id").toString());
        return ids;
    }

    /// What the window shows lives until the window is gone.
    std::vector<std::shared_ptr<QObject>> kept;
    TestEngine js;
    std::shared_ptr<UiFactory> factory = std::make_shared<UiFactory>();
    ScopedService factoryService{Service::UiIntrinsicElementFactory, factory};
    TestWindow window;
};

} // namespace Korvid
