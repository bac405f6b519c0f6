#include "app/startup/QuickAccessibility.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QMetaProperty>
#include <QQuickItem>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace Korvid {
namespace {

/// The property by which our buttons say that they act; false looks and behaves disabled.
constexpr char ActiveProperty[] = "isActive";
/// The property by which our buttons say their role, which Qt's button writes over with its own.
constexpr char RoleProperty[] = "accessibleRole";
/// The property by which a button of ours that is checked or not says which, such as a chip: Qt's button writes its
/// own `checked` and `checkable`, false for a button that does not toggle itself, over the ones that a view gives
/// `Accessible`, as it is completed while a screen reader runs and again as one comes.
constexpr char CheckedProperty[] = "accessibleChecked";
/// The property by which an input, or a control of ours that stands for one, says that it is only read: Qt's text field
/// still says that it is editable, and a list of a read-only edit that it opens.
constexpr char ReadOnlyProperty[] = "readOnly";
/// The property by which a control that opens a list says whether it is open; Qt 6.4's `Accessible` has no expanded
/// state.
constexpr char ExpandedProperty[] = "accessibleExpanded";
/// The property by which an input says its description, which Qt's text field and text area write over with their
/// placeholder.
constexpr char DescriptionProperty[] = "accessibleDescription";
/// The property by which an item says what a screen reader should hear of a change that moves no focus, such as the
/// value that a step button reached; Qt 6.4 has no announcement.
constexpr char AnnouncementProperty[] = "accessibleAnnouncement";
/// The type of the `Accessible` attached to an item, whose states a view sets.
constexpr char AttachedType[] = "QQuickAccessibleAttached";

/// The connection by which Qt's bridge speaks to the accessibility bus, and where it offers each interface: both as
/// the installed Qt 6.4 has them.
constexpr char16_t BridgeConnection[] = u"a11y";
constexpr char16_t BridgePath[] = u"/org/a11y/atspi/accessible/";

/// While the factory asks Qt for the interface that it wraps.
thread_local bool creatingInner = false;

bool IsAvailable(const QQuickItem& item) {
    if (!item.isEnabled())
        return false;
    const QVariant active = item.property(ActiveProperty);
    return !active.isValid() || active.toBool();
}

/// Tells the bus that an item's disabled state may have changed.
class StateNotifier : public QObject {
    Q_OBJECT

public:
    static StateNotifier& Instance() {
        static auto* notifier = new StateNotifier(qApp);
        return *notifier;
    }

    void Follow(QQuickItem* item) {
        QObject::connect(item, &QQuickItem::enabledChanged, this, &StateNotifier::Changed);
        const QMetaObject* type = item->metaObject();
        const int index = type->indexOfProperty(ActiveProperty);
        if (index >= 0 && type->property(index).hasNotifySignal())
            QObject::connect(item, type->property(index).notifySignal(), this, metaObject()->method(changed_));
        const int expanded = type->indexOfProperty(ExpandedProperty);
        if (expanded >= 0 && type->property(expanded).hasNotifySignal())
            QObject::connect(item, type->property(expanded).notifySignal(), this, metaObject()->method(expanded_),
                             Qt::UniqueConnection);
        const int checked = type->indexOfProperty(CheckedProperty);
        if (checked >= 0 && type->property(checked).hasNotifySignal())
            QObject::connect(item, type->property(checked).notifySignal(), this, metaObject()->method(checked_),
                             Qt::UniqueConnection);
        const int description = type->indexOfProperty(DescriptionProperty);
        if (description >= 0 && type->property(description).hasNotifySignal())
            QObject::connect(item, type->property(description).notifySignal(), this, metaObject()->method(description_),
                             Qt::UniqueConnection);
        const int announcement = type->indexOfProperty(AnnouncementProperty);
        if (announcement >= 0 && type->property(announcement).hasNotifySignal())
            QObject::connect(item, type->property(announcement).notifySignal(), this,
                             metaObject()->method(announcement_), Qt::UniqueConnection);
        if (QObject* const attached = AttachedOf(*item)) {
            const QMetaProperty selected =
                attached->metaObject()->property(attached->metaObject()->indexOfProperty("selected"));
            if (selected.hasNotifySignal())
                QObject::connect(attached, selected.notifySignal(), this, metaObject()->method(selected_),
                                 Qt::UniqueConnection);
        }
    }

public Q_SLOTS:
    void Changed() {
        if (!sender())
            return;
        QAccessible::State changed;
        changed.disabled = true;
        QAccessibleStateChangeEvent event(sender(), changed);
        QAccessible::updateAccessibility(&event);
    }

    /// Qt's bridge forwards a change of the checked state; it reads the state itself from the interface.
    void CheckedChanged() {
        if (!sender())
            return;
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(sender(), changed);
        QAccessible::updateAccessibility(&event);
    }

    void ExpandedChanged() {
        if (!sender())
            return;
        QAccessible::State changed;
        changed.expanded = true;
        changed.collapsed = true;
        QAccessibleStateChangeEvent event(sender(), changed);
        QAccessible::updateAccessibility(&event);
        TellBus(QAccessible::queryAccessibleInterface(sender()), u"StateChanged"_s, u"expanded"_s,
                sender()->property(ExpandedProperty).toBool(), 0);
    }

    /// A view's `Accessible.selected`, as of the tab that the arrows select; the item is the attached object's parent.
    void SelectedChanged() {
        QObject* const item = sender() ? sender()->parent() : nullptr;
        if (!item)
            return;
        TellBus(QAccessible::queryAccessibleInterface(item), u"StateChanged"_s, u"selected"_s,
                sender()->property("selected").toBool(), 0);
    }

    void AnnouncementChanged() {
        if (!sender())
            return;
        const QString text = sender()->property(AnnouncementProperty).toString();
        // Going back to nothing is no news, and makes the same text news again.
        if (!text.isEmpty())
            TellBus(QAccessible::queryAccessibleInterface(sender()), u"Announcement"_s, {}, PolitePoliteness, 0, text);
    }

    void DescriptionChanged() {
        if (!sender())
            return;
        QAccessibleEvent event(sender(), QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }

private:
    using QObject::QObject;

    /// An announcement that waits until the screen reader has finished what it says.
    static constexpr int PolitePoliteness = 1;

    /// The attached `Accessible` object, which its item parents, if a view set any of it.
    static QObject* AttachedOf(const QQuickItem& item) {
        for (QObject* const child : item.children()) {
            if (QByteArrayView(child->metaObject()->className()) == AttachedType)
                return child;
        }
        return nullptr;
    }

    /// Sends the bus an object's event as Qt's bridge sends the ones that it forwards, on its connection and from the
    /// interface's path: its bridge drops the change of an expanded or a selected state, and has no announcement,
    /// so a screen reader would never hear of them. Without the bridge's connection there is no one to tell.
    static void TellBus(QAccessibleInterface* accessible, const QString& member, const QString& detail, int detail1,
                        int detail2, const QVariant& value = 0) {
        QDBusConnection bus(QString::fromUtf16(BridgeConnection));
        if (!accessible || !bus.isConnected())
            return;
        QDBusMessage signal = QDBusMessage::createSignal(QString::fromUtf16(BridgePath) +
                                                             QString::number(QAccessible::uniqueId(accessible)),
                                                         u"org.a11y.atspi.Event.Object"_s, member);
        QDBusArgument application;
        application.beginStructure();
        application << bus.baseService() << QDBusObjectPath(QString::fromUtf16(BridgePath) + u"root"_s);
        application.endStructure();
        signal << detail << detail1 << detail2 << QVariant::fromValue(QDBusVariant(value))
               << QVariant::fromValue(application);
        bus.send(signal);
    }

    const int changed_ = metaObject()->indexOfSlot("Changed()");
    const int checked_ = metaObject()->indexOfSlot("CheckedChanged()");
    const int expanded_ = metaObject()->indexOfSlot("ExpandedChanged()");
    const int description_ = metaObject()->indexOfSlot("DescriptionChanged()");
    const int selected_ = metaObject()->indexOfSlot("SelectedChanged()");
    const int announcement_ = metaObject()->indexOfSlot("AnnouncementChanged()");
};

/// Qt's own interface of an object, which does the work, with our corrections on top. Qt's one stays in the cache
/// under an id of its own, which nothing hands out, and goes with this one.
class WrappedAccessible final : public QAccessibleInterface {
public:
    WrappedAccessible(QObject* object, QAccessibleInterface* inner)
        : object_(object),
          item_(qobject_cast<QQuickItem*>(object)),
          inner_(inner),
          innerId_(QAccessible::uniqueId(inner)) {
        if (item_)
            StateNotifier::Instance().Follow(item_);
    }

    ~WrappedAccessible() override { QAccessible::deleteAccessibleInterface(innerId_); }

    bool isValid() const override { return object_ && inner_->isValid(); }
    QObject* object() const override { return object_; }
    QWindow* window() const override { return inner_->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        return inner_->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return inner_->focusChild(); }
    /// The innermost child drawn at the point. Qt's would weigh the point against its own place in its own units and
    /// its children's in ours, so the same search runs here on the wrapped places alone.
    QAccessibleInterface* childAt(int x, int y) const override {
        if (item_ && item_->clip() && !rect().contains(x, y))
            return nullptr;
        for (int index = childCount() - 1; index >= 0; --index) {
            QAccessibleInterface* const kid = child(index);
            if (!kid)
                continue;
            if (QAccessibleInterface* const inner = kid->childAt(x, y))
                return inner;
            if (!kid->state().invisible && kid->rect().contains(x, y))
                return kid;
        }
        return nullptr;
    }
    QAccessibleInterface* parent() const override { return inner_->parent(); }
    QAccessibleInterface* child(int index) const override { return inner_->child(index); }
    int childCount() const override { return inner_->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override { return inner_->indexOfChild(child); }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Description && item_) {
            const QVariant declared = item_->property(DescriptionProperty);
            if (declared.isValid())
                return declared.toString();
        }
        return inner_->text(kind);
    }
    void setText(QAccessible::Text kind, const QString& text) override { inner_->setText(kind, text); }
    QAccessible::Role role() const override {
        if (item_) {
            const QVariant declared = item_->property(RoleProperty);
            if (declared.isValid())
                return static_cast<QAccessible::Role>(declared.toInt());
        }
        return inner_->role();
    }
    QColor foregroundColor() const override { return inner_->foregroundColor(); }
    QColor backgroundColor() const override { return inner_->backgroundColor(); }
    void* interface_cast(QAccessible::InterfaceType type) override { return inner_->interface_cast(type); }

    /// Qt gives the place in the interface's own units; the bus wants the screen's pixels.
    QRect rect() const override {
        const QRect place = inner_->rect();
        const qreal scale = Scale();
        if (scale == 1)
            return place;
        return {qRound(place.x() * scale), qRound(place.y() * scale), qRound(place.width() * scale),
                qRound(place.height() * scale)};
    }

    QAccessible::State state() const override {
        QAccessible::State state = inner_->state();
        if (!item_)
            return state;
        // What cannot act takes no focus either.
        if (!IsAvailable(*item_)) {
            state.disabled = true;
            state.focusable = false;
        }
        // Qt makes every text focusable unless its view says otherwise; only one that Tab reaches is.
        if (role() == QAccessible::StaticText && !item_->activeFocusOnTab())
            state.focusable = false;
        const QVariant checked = item_->property(CheckedProperty);
        if (checked.isValid()) {
            state.checkable = true;
            state.checked = checked.toBool();
        }
        // An item that may or may not open a list leaves the property undefined where it opens none.
        const QVariant expanded = item_->property(ExpandedProperty);
        if (expanded.isValid()) {
            state.expandable = true;
            state.expanded = expanded.toBool();
            state.collapsed = !state.expanded;
        }
        // What is only read edits and opens nothing, and takes the focus only where Tab reaches it.
        if (item_->property(ReadOnlyProperty).toBool()) {
            state.readOnly = true;
            state.editable = false;
            state.expandable = state.expanded = state.collapsed = false;
            state.focusable = state.focusable && (item_->activeFocusOnTab() || item_->hasActiveFocus());
        }
        return state;
    }

private:
    /// The interface's units to the screen's pixels. With one factor for all screens, as `QT_SCALE_FACTOR` gives,
    /// the screens' origins scale with it.
    qreal Scale() const {
        const QWindow* window = inner_->window();
        return window ? window->devicePixelRatio() : qApp->devicePixelRatio();
    }

    const QPointer<QObject> object_;
    const QPointer<QQuickItem> item_;
    QAccessibleInterface* const inner_;
    const QAccessible::Id innerId_;
};

/// A web view, and what it shows, keep the browser's interfaces: their content is the browser's own tree.
bool IsWebView(const QObject& object) {
    for (const QMetaObject* type = object.metaObject(); type; type = type->superClass()) {
        if (QByteArrayView(type->className()).contains("WebEngine"))
            return true;
    }
    return false;
}

QAccessibleInterface* Create(const QString&, QObject* object) {
    if (creatingInner || !object || !(qobject_cast<QQuickItem*>(object) || qobject_cast<QWindow*>(object)) ||
        IsWebView(*object))
        return nullptr;
    creatingInner = true;
    QAccessibleInterface* const inner = QAccessible::queryAccessibleInterface(object);
    creatingInner = false;
    // An item that Qt Quick keeps from assistive tools has none.
    return inner ? new WrappedAccessible(object, inner) : nullptr;
}

} // namespace

void QuickAccessibility::Install() {
    QAccessible::removeFactory(&Create);
    QAccessible::installFactory(&Create);
}

void QuickAccessibility::Uninstall() {
    QAccessible::removeFactory(&Create);
}

bool QuickAccessibility::IsWrapped(const QAccessibleInterface* accessible) {
    return dynamic_cast<const WrappedAccessible*>(accessible) != nullptr;
}

} // namespace Korvid

#include "QuickAccessibility.moc"
