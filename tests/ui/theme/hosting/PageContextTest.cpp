/*
 * Checks how a PageContext provided on one item reaches the views below it, and how a page decides
 * whether it may close. The first test reads the context only through the properties of a nested
 * note view, while the host is moved out of the context's reach and the context is then provided
 * to its new parent.
 */
#include "ui/theme/hosting/PageContext.h"

#include "support/core/Printers.h"
#include "support/ui/TestWindow.h"
#include "ui/theme/samples/NoteViewModel.h"

namespace Korvid {
namespace {

TEST(PageContextTest, ReachesEveryItemOfThePageAndFollowsItToAnother) {
    const auto note = Make<NoteViewModel>("outer");
    note->SetInner(Make<NoteViewModel>("inner"));
    const auto context = Make<PageContext>();
    context->SetBackButtonType(BackButtonType::Close);
    TestWindow window;
    window.ShowQml(R"(Item {
        id: root
        property var note
        property PageContext context
        Item { PageContext.provided: root.context; ViewHost { objectName: "host"; viewModel: root.note } }
        Item { objectName: "elsewhere" }
    })",
                   {{"note", QVariant::fromValue(note.get())}, {"context", QVariant::fromValue(context.get())}});
    EXPECT_EQ(window.Property("inner", "hasCloseButton"), true);
    EXPECT_EQ(PageContext::Of(*window.Find("inner")), context);

    context->SetIsEmbeddedInSideBar(true);
    EXPECT_EQ(window.Property("inner", "hasAssistant"), true) << "a maximized side bar has the assistant";
    context->SetIsMaximizeButtonActive(true);
    EXPECT_EQ(window.Property("inner", "hasAssistant"), false);

    // This item lies outside the one that provides the context, so the view falls back to its
    // state without any: no close button, but an assistant.
    window.Find("host")->setParentItem(window.Find("elsewhere"));
    EXPECT_EQ(window.Property("inner", "hasCloseButton"), false);
    EXPECT_EQ(window.Property("inner", "hasAssistant"), true);

    // Nothing is moved this time: the view has to notice a context that is provided later, on an
    // item already above it.
    context->ProvideTo(*window.Find("elsewhere"));
    EXPECT_EQ(window.Property("inner", "hasCloseButton"), true);
}

TEST(PageContextTest, APageMayCloseUnlessItsGuardRefuses) {
    const auto context = Make<PageContext>();
    EXPECT_TRUE(Await(context->MayCloseAsync()));
    context->SetActionBeforeClose([] { return TaskFromResult(false); });
    EXPECT_FALSE(Await(context->MayCloseAsync()));
}

} // namespace
} // namespace Korvid
