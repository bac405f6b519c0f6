#include "framework/errors/Exception.h"
#include "framework/observables/ViewProperty.h"
#include "framework/observables/ViewSlot.h"
#include "support/core/Printers.h"
#include "support/logging/LogCapture.h"
#include "support/ui/TestWindow.h"
#include "ui/theme/samples/SampleViewModels.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using testing::ElementsAre;

class ViewBindingTest : public testing::Test {
protected:
    void SetUp() override {
        model_->SetCustomer(Make<CustomerModel>("Ann"));
        model_->Tags.Set({"A", "B", "C"});
        view_ = window_.ShowView("Tambrel.Samples", "OrderView", viewModel_);
    }

    QString Shown(const char* property) const { return view_->property(property).toString(); }
    QQuickItem& TagRow() const { return *view_->findChild<QQuickItem*>("tags"); }

    QList<QQuickItem*> TagLabels() const {
        auto labels = TagRow().childItems();
        labels.removeIf([](QQuickItem* item) { return !item->property("text").isValid(); });
        return labels;
    }

    std::shared_ptr<OrderModel> model_ = Make<OrderModel>();
    std::shared_ptr<OrderViewModel> viewModel_ = Make<OrderViewModel>(model_);
    TestWindow window_;
    QQuickItem* view_ = nullptr;
};

TEST_F(ViewBindingTest, ALabelFollowsAChainAndItsReplacedLinkFallsSilent) {
    const auto first = model_->Customer();
    first->SetName("Bo");
    EXPECT_EQ(Shown("customer"), "Bo");

    model_->SetCustomer(Make<CustomerModel>("Cy"));
    EXPECT_EQ(Shown("customer"), "Cy");

    const QSignalSpy changes(viewModel_.get(), &OrderViewModel::CustomerNameChanged);
    first->SetName("Di");
    EXPECT_EQ(changes.size(), 0);
    model_->Customer()->SetName("Ed");
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(Shown("customer"), "Ed");
}

TEST_F(ViewBindingTest, NoFailureReachesTheView) {
    model_->SetCustomer(nullptr);
    EXPECT_EQ(Shown("customer"), "");
    model_->SetCustomer(Make<CustomerModel>("Bo"));
    EXPECT_EQ(Shown("customer"), "Bo");

    for (const int quantity : {4, -1})
        QMetaObject::invokeMethod(view_, "order", Q_ARG(int, quantity));
    EXPECT_EQ(Shown("total"), "4 pcs");
    EXPECT_EQ(viewModel_->Priority(), Urgency::High);
    EXPECT_EQ(Shown("isUrgent"), "true");
}

/// A function and a slot that views call, both failing, and a signal that views emit.
class FailingCalls : public QObject {
    Q_OBJECT

public:
    VIEW_INVOKABLE(QString, caption, (), Fail<QString>())
    VIEW_SLOT(poke, (), Fail<int>())

Q_SIGNALS:
    void picked(const QString& id);

private:
    template <class T>
    T Fail() const {
        throw InvalidOperationException(u"The order is gone."_s);
    }
};

TEST(ViewCalls, AFailingFunctionOrSlotIsLoggedWithItsCauseAndTheViewGoesOn) {
    const LogCapture log(LogLevel::Error);
    TestWindow window;
    FailingCalls calls;
    QQuickItem* root = window.ShowQml(R"(Item {
        required property QtObject calls
        property string shown: "before"
        property bool completed
        Component.onCompleted: { shown = calls.caption(); calls.poke(); completed = true }
    })",
                                      {{u"calls"_s, QVariant::fromValue<QObject*>(&calls)}});
    EXPECT_TRUE(root->property("completed").toBool());
    EXPECT_EQ(root->property("shown").toString(), "") << "a neutral value";
    EXPECT_TRUE(log.Contains(LogLevel::Error, u"FailingCalls::caption failed."_s)) << log.Text().toStdString();
    EXPECT_TRUE(log.Contains(LogLevel::Error, u"FailingCalls::poke failed."_s));
    EXPECT_TRUE(log.Contains(u"The order is gone."_s));
}

TEST(ViewCalls, AFailingHandlerThatCppConnectsToASignalOfTheViewsIsLoggedAndTheViewGoesOn) {
    const LogCapture log(LogLevel::Error);
    TestWindow window;
    FailingCalls calls;
    QStringList heard;
    QObject::connect(&calls, &FailingCalls::picked, &calls,
                     ForViewSignal("FailingCalls", "picked", [&](const QString& id) {
                         heard.append(id);
                         throw InvalidOperationException(u"The order is gone."_s);
                     }));
    QQuickItem* root = window.ShowQml(R"(Item {
        required property QtObject calls
        property bool completed
        Component.onCompleted: { calls.picked("a1"); calls.picked("a2"); completed = true }
    })",
                                      {{u"calls"_s, QVariant::fromValue<QObject*>(&calls)}});
    EXPECT_TRUE(root->property("completed").toBool());
    EXPECT_EQ(heard, QStringList({u"a1"_s, u"a2"_s}));
    EXPECT_EQ(log.Messages(LogLevel::Error).filter(u"FailingCalls::picked failed."_s).size(), 2)
        << log.Text().toStdString();
    EXPECT_TRUE(log.Contains(u"The order is gone."_s));
}

/// A property that views read and write, and whose accessors fail.
class FailingProperty : public QObject {
    Q_OBJECT
    VIEW_WRITABLE_PROPERTY(QString, caption, Caption, SetCaption, NOTIFY captionChanged)

public:
    QString Caption() const {
        if (readFails)
            throw InvalidOperationException(u"The order is gone."_s);
        return caption_;
    }

    void SetCaption(const QString& caption) {
        if (caption.isEmpty())
            throw ArgumentException(u"A caption cannot be empty."_s);
        caption_ = caption;
        Q_EMIT captionChanged();
    }

    bool readFails = false;

Q_SIGNALS:
    void captionChanged();

private:
    QString caption_ = u"first"_s;
};

TEST(ViewProperties, AFailingReadOrWriteIsLoggedOnceWithItsCauseAndTheViewGoesOn) {
    const LogCapture log(LogLevel::Error);
    TestWindow window;
    FailingProperty property;
    QQuickItem* root = window.ShowQml(R"(Item {
        required property QtObject target
        property string shown: target ? target.caption : "none"
        property bool completed
        Component.onCompleted: { target.caption = ""; completed = true }
        function write(text) { target.caption = text; return target.caption }
    })",
                                      {{u"target"_s, QVariant::fromValue<QObject*>(&property)}});
    ASSERT_TRUE(root->property("completed").toBool());
    EXPECT_EQ(property.Caption(), "first") << "the failed write changed nothing";
    const auto failures = [&](const QString& text) { return log.Messages(LogLevel::Error).filter(text).size(); };
    EXPECT_EQ(failures(u"FailingProperty::SetCaption failed."_s), 1) << log.Text().toStdString();
    EXPECT_TRUE(log.Contains(u"A caption cannot be empty."_s));

    property.readFails = true;
    QVariant written;
    QMetaObject::invokeMethod(root, "write", Q_RETURN_ARG(QVariant, written), Q_ARG(QVariant, u"second"_s));
    EXPECT_EQ(written.toString(), "") << "a failed read gives the view a neutral value";
    EXPECT_EQ(root->property("shown").toString(), "") << "and so does the binding it notified";
    EXPECT_EQ(failures(u"FailingProperty::Caption failed."_s), 2) << "once for each read";
    EXPECT_TRUE(log.Contains(u"The order is gone."_s));

    property.readFails = false;
    Q_EMIT property.captionChanged();
    EXPECT_EQ(root->property("shown").toString(), "second");
}

TEST_F(ViewBindingTest, AReorderedListReportsOneMoveAndKeepsItsDelegates) {
    const auto labels = TagLabels();
    ASSERT_EQ(labels.size(), 3);
    auto* list = viewModel_->property("Tags").value<ObjectListModel*>();
    const QSignalSpy moves(list, &ObjectListModel::rowsMoved);
    const QSignalSpy insertions(list, &ObjectListModel::rowsInserted);

    model_->Tags.Set({"C", "A", "B"});

    EXPECT_EQ(moves.size(), 1);
    EXPECT_EQ(insertions.size(), 0);
    EXPECT_THAT(TagLabels(), ElementsAre(labels[2], labels[0], labels[1]));
    EXPECT_EQ(TagLabels()[0]->property("text"), "C");
}

TEST_F(ViewBindingTest, WhatAViewShowedLivesUntilTheEventLoopTurnsAndQmlNeverDeletesIt) {
    viewModel_->SetNote(Make<CaptionViewModel>("urgent"));
    qmlEngine(view_)->collectGarbage();
    EXPECT_EQ(Shown("note"), "urgent");
    const std::weak_ptr<CaptionViewModel> shown[] = {viewModel_->Total(), viewModel_->Note(), viewModel_->Tags()[0]};
    const auto countAlive = [&] { return std::ranges::count_if(shown, [](auto& weak) { return !weak.expired(); }); };

    model_->Order(2);
    viewModel_->SetNote(nullptr);
    model_->Tags.Clear();

    EXPECT_EQ(countAlive(), 3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return countAlive() == 0; }));
    EXPECT_EQ(Shown("total") + Shown("note") + Shown("tagCount"), "2 pcsnone0");
    EXPECT_FALSE(TagRow().isVisible());
    EXPECT_EQ(Shown("canClear"), "false");
}

// A delegate that a list removes from within a posted event goes at the next deferred deletion, and a timer that is
// due may fire before that; what the delegate showed must outlive it all the same, or the views inside it read null.
TEST_F(ViewBindingTest, WhatAListShowedOutlivesItsDelegateThoughATimerFiresFirst) {
    const std::weak_ptr<CaptionViewModel> removed = viewModel_->Tags()[0];
    std::optional<bool> wasAliveAtTheEnd;
    QObject::connect(TagLabels()[0], &QObject::destroyed, [&] { wasAliveAtTheEnd = !removed.expired(); });
    // Such as an animation's: due at every turn until the object has gone.
    QTimer due;
    QObject::connect(&due, &QTimer::timeout, [&] {
        if (removed.expired())
            due.stop();
    });
    due.start(0);
    QMetaObject::invokeMethod(view_, [&] { model_->Tags.Set({"B", "C"}); }, Qt::QueuedConnection);
    EXPECT_TRUE(QTest::qWaitFor([&] { return removed.expired() && wasAliveAtTheEnd; }));
    EXPECT_EQ(wasAliveAtTheEnd, true);
    EXPECT_EQ(TagLabels().size(), 2);
}

} // namespace
} // namespace Korvid

#include "ViewBindingTest.moc"
