/*
 * Compares and hashes sets of context actions. Both comparisons run through one template that
 * checks owner, title and button count before it walks the buttons in step, and differ only in the
 * test they pass for a pair of buttons. The hash is built from the same parts, but ignores the
 * order of the buttons.
 */
#include "ui/pages/segments/actions/ContextActionsModel.h"

#include <typeinfo>

namespace Korvid {
namespace {

template <class SameButton>
bool Compare(const IContextActionsModel& first, const IContextActionsModel& other, SameButton sameButton) {
    const auto& buttons = first.Actions();
    const auto& otherButtons = other.Actions();
    // QString's == takes a null string and an empty one as equal, so isNull is compared as well:
    // no title and an empty title count as different content. The size check comes last here and
    // keeps the indexing below in range.
    if (first.OwnerId() != other.OwnerId() || first.OwnerId().isNull() != other.OwnerId().isNull() ||
        first.Title() != other.Title() || first.Title().isNull() != other.Title().isNull() ||
        buttons.size() != otherButtons.size())
        return false;
    for (qsizetype index = 0; index < buttons.size(); ++index) {
        if (!sameButton(*buttons[index], *otherButtons[index]))
            return false;
    }
    return true;
}

size_t HashOf(const QString& text) {
    return text.isNull() ? 1 : qHash(text);
}

} // namespace

ContextActionsModel::ContextActionsModel(QString ownerId, QString title, ObjectList<ImageButtonExModel> actions)
    : ownerId_(std::move(ownerId)), title_(std::move(title)), actions_(std::move(actions)) {}

bool ContextActionsModel::ContentEquals(const IContextActionsModel* first, const IContextActionsModel* other) {
    if (first == other)
        return true;
    return first && other && EqualsWithoutActions(*first, *other);
}

bool ContextActionsModel::EqualsWithoutActions(const IContextActionsModel& first, const IContextActionsModel& other) {
    return Compare(first, other, [](const ImageButtonExModel& button, const ImageButtonExModel& otherButton) {
        return button.EqualsWithoutAction(otherButton);
    });
}

bool ContextActionsModel::Equals(const IContextActionsModel& first, const IContextActionsModel& other) {
    return Compare(first, other, [](const ImageButtonExModel& button, const ImageButtonExModel& otherButton) {
        return button.Equals(otherButton);
    });
}

bool ContextActionsModel::Equals(const IContextActionsModel& other) const {
    // The exact class must match, so a derived object never equals a plain one.
    return this == &other || (typeid(*this) == typeid(other) && Equals(*this, other));
}

size_t ContextActionsModel::GetHashCode() const {
    // XOR makes swapped buttons hash alike although they compare unequal; that costs a collision,
    // not correctness.
    size_t buttons = 0;
    for (const auto& button : actions_)
        buttons ^= qHashMulti(0, button->Id(), button->Source(), button->Caption());
    return HashOf(title_) ^ HashOf(ownerId_) ^ buttons;
}

} // namespace Korvid
