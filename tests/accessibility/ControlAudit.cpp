#include "accessibility/ControlAudit.h"

#include "framework/support/Format.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QInputDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include <numeric>

namespace Korvid {
namespace {

/// Enough for any screen; a longer chain is a cycle that never comes back to its start.
constexpr int MaxTabStops = 5000;

bool IsControlRole(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Button:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonDropGrid:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::Link:
    case QAccessible::MenuItem:
    case QAccessible::PageTab:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::Dial:
        return true;
    default:
        return false;
    }
}

/// A composite widget: one Tab stop, and the arrow keys or a click move among the controls inside.
bool IsCompositeRole(QAccessible::Role role) {
    return role == QAccessible::PageTabList || role == QAccessible::List || role == QAccessible::MenuBar ||
           role == QAccessible::PopupMenu;
}

QString RoleName(QAccessible::Role role) {
    static const QMetaEnum roles = QMetaEnum::fromType<QAccessible::Role>();
    const char* name = roles.valueToKey(role);
    return name ? QString::fromLatin1(name) : QString::number(role);
}

/// The type as QML names it, without the suffix of a type declared in a QML file.
QString TypeOf(const QObject* object) {
    QString type = QString::fromLatin1(object->metaObject()->className());
    if (const qsizetype suffix = type.indexOf(u"_QML"); suffix >= 0)
        type.truncate(suffix);
    if (type.startsWith(u"QQuick"))
        type.remove(0, 6);
    return type;
}

QString Describe(const QQuickItem* item) {
    if (!item->objectName().isEmpty())
        return item->objectName();
    for (const QQuickItem* ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (!ancestor->objectName().isEmpty())
            return Format("{} in {}", TypeOf(item), ancestor->objectName());
    }
    return TypeOf(item);
}

/// Whether a name reads as an automation id rather than as words: one word that starts in lower case and is the item's
/// own id or has a capital or a separator inside, such as "back", "primaryAction", "tab:overview" or "assistant.popup".
/// A caption that happens to be the id, such as "Logout", reads as a word.
bool IsNamedById(const QString& name, const QQuickItem* item) {
    static const QRegularExpression Id(uR"(^[a-z][a-z0-9]*([A-Z][A-Za-z0-9]*|[:._-][A-Za-z0-9]+)+$)"_s);
    if (name.isEmpty() || !name.front().isLower() || name.contains(QRegularExpression(u"\\s"_s)))
        return false;
    return name == item->objectName() || Id.match(name).hasMatch();
}

QRectF BoundsOf(const QQuickItem* item) {
    return item->mapRectToScene(QRectF({0, 0}, item->size()));
}

QString Where(const QRectF& bounds) {
    return Format("{},{} {}x{}", qRound(bounds.x()), qRound(bounds.y()), qRound(bounds.width()),
                  qRound(bounds.height()));
}

bool IsWebContent(const QObject* object) {
    return object->inherits("QQuickWebEngineView");
}

bool IsWithin(const QQuickItem* item, const QQuickItem* ancestor) {
    for (; item; item = item->parentItem()) {
        if (item == ancestor)
            return true;
    }
    return false;
}

/// The overlay that holds the keyboard, or else the window's content. An overlay that takes the focus keeps Tab
/// within it, and lies over everything else, which a barrier keeps from the pointer too.
QQuickItem* ScopeOf(QQuickWindow& window) {
    for (QQuickItem* item = window.activeFocusItem(); item; item = item->parentItem()) {
        if (item->inherits("Korvid::OverlayView") && item->property("takesFocus").toBool())
            return item;
    }
    return window.contentItem();
}

/// The dropdowns that leave the keyboard with the input that they hang under, while that input has it, such as a
/// dropdown edit's option list or an auto-complete's suggestions: the input's arrow keys move among their rows, and
/// they close as soon as the focus leaves it, so that what they cover takes no keys while they lie over it. A menu
/// that takes the keyboard into itself is no such dropdown: its anchor no longer has the focus.
QList<const QQuickItem*> DropdownsOfTheFocus(QQuickWindow& window) {
    QList<const QQuickItem*> dropdowns;
    const QQuickItem* focus = window.activeFocusItem();
    const auto collect = [&](const auto& self, const QQuickItem* item) -> void {
        if (!item->isVisible())
            return;
        const auto* anchor = item->property("anchorView").value<QQuickItem*>();
        if (anchor && focus && IsWithin(focus, anchor) && !IsWithin(anchor, item)) {
            dropdowns << item;
            return;
        }
        for (const QQuickItem* child : item->childItems())
            self(self, child);
    };
    if (focus)
        collect(collect, window.contentItem());
    return dropdowns;
}

/// The items in the scope that Tab visits, in Qt's own order.
QSet<const QQuickItem*> TabStops(QQuickWindow& window, const QQuickItem* scope) {
    QSet<const QQuickItem*> stops;
    QQuickItem* const start = window.contentItem();
    for (QQuickItem* item = start->nextItemInFocusChain(true); item && item != start && stops.size() < MaxTabStops;
         item = item->nextItemInFocusChain(true)) {
        if (stops.contains(item))
            break;
        stops.insert(item);
    }
    erase_if(stops, [scope](const QQuickItem* item) { return !IsWithin(item, scope); });
    return stops;
}

/// Whether the item says that it is nothing for a screen reader, such as a barrier that only keeps input from what
/// lies underneath. Read without creating the attached object, which would put the item in the accessibility tree.
bool IsIgnored(const QQuickItem* item) {
    for (const QObject* child : item->children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child->property("ignored").toBool();
    }
    return false;
}

/// Disabled, or an icon button whose command cannot run or that its view disables: that one keeps its tap from the
/// card under it, so it stays enabled, and the keyboard passes it by. Qt 6.4 tells no screen reader that an item is
/// disabled, so the button is known by its properties.
bool IsAvailable(const QQuickItem* item, const QAccessibleInterface& node) {
    const auto holds = [item](const char* name) {
        const QVariant value = item->property(name);
        return !value.isValid() || value.toBool();
    };
    return item->isEnabled() && !node.state().disabled && holds("canExecute") && holds("isEnabled");
}

bool IsShown(const QQuickItem* item) {
    return item->isVisible() && !qFuzzyIsNull(item->opacity());
}

/// Whether the item or one of its shown descendants prints the text, such as a tile that shows its file's name or a
/// link that shows a log file's: a name that a sighted user reads there is no id, however much it looks like one.
bool ShowsText(const QQuickItem* item, const QString& text) {
    if (!IsShown(item))
        return false;
    if (item->inherits("QQuickText") && item->property("text").toString().trimmed() == text.trimmed())
        return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::ranges::any_of(children, [&text](const QQuickItem* child) { return ShowsText(child, text); });
}

bool HasTapHandler(const QQuickItem* item) {
    return std::ranges::any_of(item->children(), [](const QObject* child) {
        return child->inherits("QQuickTapHandler") && child->property("enabled").toBool();
    });
}

/// Whether a tap on the item does something of its own: a mouse area that takes the primary button, or a tap handler.
bool TakesClicks(const QQuickItem* item) {
    if (item->inherits("QQuickMouseArea"))
        return item->acceptedMouseButtons().testFlag(Qt::LeftButton);
    return HasTapHandler(item);
}

/// Whether the item takes the mouse only as the host of pointer handlers that none of them take from a mouse: Qt makes
/// such an item take every button, and lets a press that no handler of it wants go on to what lies beneath, as the
/// touch-screen hover over an edit's frame does.
bool PassesTheMouseOn(const QQuickItem* item) {
    if (item->inherits("QQuickMouseArea"))
        return false;
    bool hasHandler = false;
    for (const QObject* child : item->children()) {
        if (!child->inherits("QQuickPointerHandler"))
            continue;
        hasHandler = true;
        if (child->property("acceptedDevices")
                .value<QInputDevice::DeviceTypes>()
                .testFlag(QInputDevice::DeviceType::Mouse))
            return false;
    }
    return hasHandler;
}

/// Whether a tap stops at the item: it takes the primary button, or a tap handler of it does. One that takes only the
/// mouse's back button lets taps through, and so does one that takes the mouse only for handlers of the touch screen.
bool TakesPointer(const QQuickItem* item) {
    if (PassesTheMouseOn(item))
        return false;
    return item->acceptedMouseButtons().testFlag(Qt::LeftButton) || HasTapHandler(item);
}

/// The children in the order in which they are painted, the topmost last: by z, and at the same z as they stand.
QList<QQuickItem*> InPaintOrder(const QQuickItem* item) {
    QList<QQuickItem*> children = item->childItems();
    std::vector<qsizetype> order(children.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, [&children](qsizetype left, qsizetype right) {
        return std::pair(children[left]->z(), left) < std::pair(children[right]->z(), right);
    });
    QList<QQuickItem*> painted;
    for (const qsizetype index : order)
        painted.append(children[index]);
    return painted;
}

/// The topmost item at the point where the pointer stops, or null.
const QQuickItem* PointerTargetAt(const QQuickItem* item, QPointF scenePoint) {
    if (!IsShown(item) || (item->clip() && !item->contains(item->mapFromScene(scenePoint))))
        return nullptr;
    const QList<QQuickItem*> children = InPaintOrder(item);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (const QQuickItem* found = PointerTargetAt(*child, scenePoint))
            return found;
    }
    return TakesPointer(item) && item->contains(item->mapFromScene(scenePoint)) ? item : nullptr;
}

/// Whether `upper`, which is neither inside `lower` nor holds it, is painted over it.
bool IsPaintedOver(const QQuickItem* upper, const QQuickItem* lower) {
    QList<const QQuickItem*> upperPath, lowerPath;
    for (const QQuickItem* item = upper; item; item = item->parentItem())
        upperPath.prepend(item);
    for (const QQuickItem* item = lower; item; item = item->parentItem())
        lowerPath.prepend(item);
    qsizetype common = 0;
    while (common + 1 < upperPath.size() && common + 1 < lowerPath.size() &&
           upperPath[common + 1] == lowerPath[common + 1])
        ++common;
    if (common + 1 >= upperPath.size() || common + 1 >= lowerPath.size() || upperPath[0] != lowerPath[0])
        return false;
    const QList<QQuickItem*> painted = InPaintOrder(upperPath[common]);
    return painted.indexOf(upperPath[common + 1]) > painted.indexOf(lowerPath[common + 1]);
}

/// Whether the item is drawn at the point: no item that clips it, itself included, cuts the point away.
bool IsDrawnAt(const QQuickItem* item, QPointF scenePoint) {
    for (; item; item = item->parentItem()) {
        if (item->clip() && !item->contains(item->mapFromScene(scenePoint)))
            return false;
    }
    return true;
}

/// Whether other items hide all of the item that lies within the window, such as a page above the one it is on: at
/// each point the pointer stops at something painted over it. Its centre and four points near its corners are looked
/// at, so that a list's row half under a bar still shows, and a part scrolled out of its list is not. Only what takes
/// the pointer counts, as a page's barrier does: a painted border over an input hides nothing.
/// Returns what hides it, or null.
const QQuickItem* HiddenBy(QQuickWindow& window, const QQuickItem* item) {
    const QRectF bounds = BoundsOf(item);
    const qreal dx = bounds.width() / 10, dy = bounds.height() / 10;
    const QPointF points[] = {bounds.center(), bounds.topLeft() + QPointF(dx, dy), bounds.topRight() + QPointF(-dx, dy),
                              bounds.bottomLeft() + QPointF(dx, -dy), bounds.bottomRight() + QPointF(-dx, -dy)};
    const QRectF screen({0, 0}, window.size());
    const QQuickItem* cover = nullptr;
    for (const QPointF point : points) {
        if (!screen.contains(point) || !IsDrawnAt(item, point))
            continue;
        const QQuickItem* target = PointerTargetAt(window.contentItem(), point);
        if (!target || IsWithin(target, item) || IsWithin(item, target) || !IsPaintedOver(target, item))
            return nullptr;
        cover = target;
    }
    return cover;
}

/// Whether a screen reader that walks the tree from the window down meets the item's node, as it must to read what
/// the focus event names: each node up to the window is counted among its parent's children.
bool IsInTree(QQuickWindow& window, const QQuickItem* item) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(const_cast<QQuickItem*>(item));
    QAccessibleInterface* const top = QAccessible::queryAccessibleInterface(&window);
    for (int depth = 0; node && depth < MaxTabStops; ++depth) {
        if (node == top)
            return true;
        QAccessibleInterface* const parent = node->parent();
        if (!parent || parent->indexOfChild(node) < 0)
            return false;
        node = parent;
    }
    return false;
}

/// The scroll view around the item whose header or footer lies over the item, or that shows none of it: what a user
/// sees of a scroll view is what its insets leave (`topInset`, `bottomInset`). A view that still glides is left out.
/// An item taller than what is left must at least show.
const QQuickItem* CoveringScrollView(const QQuickItem* item) {
    for (const QQuickItem* view = item->parentItem(); view; view = view->parentItem()) {
        if (view->metaObject()->indexOfMethod("reveal(QVariant)") < 0 || view->property("isScrolling").toBool())
            continue;
        const qreal top = view->property("topInset").toReal();
        const qreal bottom = view->height() - view->property("bottomInset").toReal();
        const QRectF bounds = item->mapRectToItem(view, QRectF(QPointF(), item->size()));
        const bool fits = bounds.height() <= bottom - top;
        if (fits ? bounds.top() < top - 1 || bounds.bottom() > bottom + 1
                 : bounds.bottom() <= top || bounds.top() >= bottom)
            return view;
    }
    return nullptr;
}

class Auditor {
public:
    explicit Auditor(QQuickWindow& window)
        : window_(window),
          scope_(ScopeOf(window)),
          stops_(TabStops(window, scope_)),
          dropdowns_(DropdownsOfTheFocus(window)) {}

    ControlAudit Run() {
        if (scope_ == window_.contentItem()) {
            if (QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window_))
                CollectControls(root);
        } else {
            CollectControlsIn(scope_);
        }
        CheckItems(scope_);
        for (qsizetype index = 0; index < audit_.Controls.size(); ++index) {
            AuditedControl& control = audit_.Controls[index];
            control.Reachable = control.Reachable || IsInReachedComposite(controlItems_[index]) ||
                                IsInDropdownOfTheFocus(controlItems_[index]);
            if (control.Name.trimmed().isEmpty())
                audit_.Faults << Format("no name: {} {} at {}", control.Role, control.Item, Where(control.Bounds));
            else if (IsNamedById(control.Name, controlItems_[index]) && !ShowsText(controlItems_[index], control.Name))
                audit_.Faults << Format("named by an id: {} '{}' named '{}' at {}", control.Role, control.Item,
                                        control.Name, Where(control.Bounds));
            if (control.Enabled && !control.Reachable)
                audit_.Faults << Format("not reached by Tab: {} '{}' at {}", control.Role, control.Item,
                                        Where(control.Bounds));
        }
        CheckFocus();
        return std::move(audit_);
    }

private:
    void CollectControls(QAccessibleInterface* node) {
        if (node->state().invisible || (node->object() && IsWebContent(node->object())))
            return;
        const auto* item = qobject_cast<const QQuickItem*>(node->object());
        if (item && IsCompositeRole(node->role()))
            composites_.insert(item);
        if (item && IsControl(node)) {
            controls_.insert(item, audit_.Controls.size());
            controlItems_.append(item);
            audit_.Controls.append({.Role = RoleName(node->role()),
                                    .Name = node->text(QAccessible::Name),
                                    .Item = Describe(item),
                                    .Bounds = BoundsOf(item),
                                    .Enabled = IsAvailable(item, *node)});
        }
        for (int index = 0; index < node->childCount(); ++index) {
            if (QAccessibleInterface* child = node->child(index))
                CollectControls(child);
        }
    }

    /// Only items in the accessibility tree have an interface: the walk starts at the uppermost of them.
    void CollectControlsIn(QQuickItem* item) {
        if (QAccessibleInterface* node = QAccessible::queryAccessibleInterface(item)) {
            CollectControls(node);
            return;
        }
        for (QQuickItem* child : item->childItems())
            CollectControlsIn(child);
    }

    /// A list item is a control only when it can be pressed.
    bool IsControl(QAccessibleInterface* node) const {
        if (IsControlRole(node->role()))
            return true;
        if (node->role() != QAccessible::ListItem)
            return false;
        const QAccessibleActionInterface* actions = node->actionInterface();
        return (actions && !actions->actionNames().isEmpty()) ||
               stops_.contains(qobject_cast<const QQuickItem*>(node->object()));
    }

    /// The control or composite that the item belongs to, or null: the nearest one among it and its ancestors.
    const QQuickItem* OwnerOf(const QQuickItem* item) const {
        for (; item; item = item->parentItem()) {
            if (controls_.contains(item) || composites_.contains(item))
                return item;
        }
        return nullptr;
    }

    /// Whether the item holds a control, for which it is a larger place to click, such as an edit's frame.
    bool HoldsControl(const QQuickItem* item) const {
        return std::ranges::any_of(controlItems_,
                                   [item](const QQuickItem* control) { return IsWithin(control, item); });
    }

    bool IsInDropdownOfTheFocus(const QQuickItem* item) const {
        return std::ranges::any_of(dropdowns_, [item](const QQuickItem* dropdown) { return IsWithin(item, dropdown); });
    }

    bool IsInReachedComposite(const QQuickItem* item) const {
        for (; item; item = item->parentItem()) {
            if (reachedComposites_.contains(item))
                return true;
        }
        return false;
    }

    void CheckItems(const QQuickItem* item) {
        if (!IsShown(item) || IsWebContent(item))
            return;
        const bool stop = stops_.contains(item);
        const bool clicks = item->isEnabled() && TakesClicks(item) && !IsIgnored(item);
        const QQuickItem* cover = stop ? HiddenBy(window_, item) : nullptr;
        if (cover && !IsInDropdownOfTheFocus(cover))
            audit_.Faults << Format("reached by Tab under other items: {} at {}, under {}", Describe(item),
                                    Where(BoundsOf(item)), Describe(cover));
        if (stop || clicks) {
            if (const QQuickItem* owner = OwnerOf(item)) {
                if (stop && controls_.contains(owner))
                    audit_.Controls[controls_.value(owner)].Reachable = true;
                else if (stop)
                    reachedComposites_.insert(owner);
            } else if (clicks && HoldsControl(item)) {
                // Its control answers for it.
            } else if (clicks) {
                audit_.Faults << Format("takes clicks but is no control: {} at {}", Describe(item),
                                        Where(BoundsOf(item)));
            } else {
                Note(item);
            }
        }
        for (const QQuickItem* child : item->childItems())
            CheckItems(child);
    }

    /// A Tab stop outside any control: a fault when a screen reader cannot say what it is.
    void Note(const QQuickItem* item) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(const_cast<QQuickItem*>(item));
        const QAccessible::Role role = node ? node->role() : QAccessible::NoRole;
        const QString name = node ? node->text(QAccessible::Name) : QString();
        if (role == QAccessible::NoRole || role == QAccessible::Client || name.trimmed().isEmpty())
            audit_.Faults << Format("takes a Tab stop without a role and a name: {} at {}", Describe(item),
                                    Where(BoundsOf(item)));
        else
            audit_.Notes << Format("a Tab stop that does nothing: {} '{}' at {}", RoleName(role), Describe(item),
                                   Where(BoundsOf(item)));
    }

    /// What has the focus is where a screen reader can find it and a sighted user sees it.
    void CheckFocus() {
        const QQuickItem* const focus = window_.activeFocusItem();
        if (!focus || focus == window_.contentItem())
            return;
        // The browser keeps its own tree and scrolls its own content.
        for (const QQuickItem* item = focus; item; item = item->parentItem()) {
            if (IsWebContent(item))
                return;
        }
        if (!IsInTree(window_, focus))
            audit_.Faults << Format("the focus is on an item outside the tree: {} at {}", Describe(focus),
                                    Where(BoundsOf(focus)));
        if (const QQuickItem* const view = CoveringScrollView(focus))
            audit_.Faults << Format("the focus is under the header or the footer of {}: {} at {}", Describe(view),
                                    Describe(focus), Where(BoundsOf(focus)));
    }

    QQuickWindow& window_;
    QQuickItem* const scope_;
    const QSet<const QQuickItem*> stops_;
    const QList<const QQuickItem*> dropdowns_;
    QHash<const QQuickItem*, qsizetype> controls_;
    /// Beside the audit's controls, in the same order.
    QList<const QQuickItem*> controlItems_;
    QSet<const QQuickItem*> composites_;
    QSet<const QQuickItem*> reachedComposites_;
    ControlAudit audit_;
};

} // namespace

ControlAudit ControlAudit::Of(QQuickWindow& window) {
    return Auditor(window).Run();
}

QString ControlAudit::ToText() const {
    QStringList lines;
    for (const AuditedControl& control : Controls) {
        lines << Format("control {} '{}' named '{}' at {}{}{}", control.Role, control.Item, control.Name,
                        Where(control.Bounds), control.Enabled ? "" : ", disabled",
                        control.Reachable ? ", reached by Tab" : "");
    }
    for (const QString& fault : Faults)
        lines << u"FAULT "_s + fault;
    for (const QString& note : Notes)
        lines << u"note "_s + note;
    return lines.join(u'\n') + u'\n';
}

} // namespace Korvid
