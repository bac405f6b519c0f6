/*
 * Turns script expressions into elements and shows them in a window as a page's list would. SlotOf
 * evaluates an expression in the engine and applies it to a slot, the factory makes a view-model
 * from that slot, and ShowElements stacks the view-models in containers.
 */
#pragma once

#include "support/core/Await.h"
#include "support/core/TestPaths.h"
#include "support/scripting/TestEngine.h"
#include "support/services/ScopedService.h"
#include "support/ui/TestWindow.h"
#include "ui/elements/base/CustomElementModel.h"
#include "ui/elements/factory/UiFactory.h"
#include "ui/theme/colors/ApplicationStyleManager.h"
#include "ui/theme/device/DeviceConfiguration.h"
#include "ui/theme/hosting/ElementContainerChoice.h"

#include <gtest/gtest.h>

namespace Korvid {

/// A real engine and window, and the factory that pages use.
class ElementsTest : public testing::Test {
protected:
    ElementsTest() = default;
    explicit ElementsTest(const TestWindowOptions& options) : window(options) {}

    /// A slot that has applied the element that the expression gives.
    std::shared_ptr<CustomElementModel> SlotOf(const QString& element, const QString& id = u"e"_s) {
        auto slot = Make<CustomElementModel>(nullptr, id, 0, nullptr);
        // Waits for the update to finish, so the slot can be given to the factory as soon as it is
        // returned.
        Await(slot->UpdateAsync(js.Snapshot(element), 0, nullptr));
        return slot;
    }

    /// Shows view-models one below the other, each in the frame that a page's list gives it.
    void ShowElements(const QList<std::shared_ptr<ObservableObject>>& viewModels,
                      ElementContainerKind usualKind = ElementContainerKind::Card) {
        QVariantList shown;
        for (const auto& viewModel : viewModels) {
            // QML receives bare pointers below, so the fixture holds a share of each view-model
            // until it is destroyed.
            kept_.push_back(viewModel);
            shown.append(QVariant::fromValue(viewModel.get()));
        }
        // The column leaves 16 on each side: in a root 400 wide the containers are 368 wide. The
        // kind travels as an int because the QML property is one.
        window.ShowQml(R"(
            import Tambrel.Elements
            Rectangle {
                id: root
                property var elements
                property int usualKind
                color: Theme.Neutral_Intensity100
                Column {
                    x: 16; y: 16; width: root.width - 32; spacing: 12
                    Repeater {
                        model: root.elements
                        ElementContainer {
                            required property var modelData
                            width: parent.width; viewModel: modelData; usualKind: root.usualKind
                        }
                    }
                }
            })",
                       {{"elements", shown}, {"usualKind", int(usualKind)}});
    }

    void SaveInBothThemes(const QString& name) { window.SaveInBothThemes("elements/" + name); }

    std::vector<std::shared_ptr<ObservableObject>> kept_;
    TestEngine js;
    std::shared_ptr<UiFactory> factory = std::make_shared<UiFactory>();
    ScopedService factoryService{Service::UiIntrinsicElementFactory, factory};
    // Declared last and so destroyed first, while the view-models, the engine and the factory its
    // items may use still exist.
    TestWindow window;
};

} // namespace Korvid
