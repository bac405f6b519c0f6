#include "ui/pages/segments/content/ContentParser.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/tasks/TaskCombinators.h"
#include "scripting/objects/IJsObject.h"
#include "scripting/objects/JsObjectExtensions.h"
#include "scripting/objects/ScriptLists.h"
#include "ui/controls/js_lists/JsListUtils.h"
#include "ui/elements/base/CustomElementModel.h"
#include "ui/pages/segments/sections/EmptySectionModel.h"
#include "ui/pages/segments/sections/GeneralSectionModel.h"
#include "ui/pages/segments/sections/SectionFooterModel.h"

#include <QHash>

#include <atomic>

namespace Korvid {

namespace {

/// Where an element without a usable layout goes: first column in S, left to the grid in M and L.
const Layout DefaultLayout{{1, -1}, LayoutPosition::Undefined(), LayoutPosition::Undefined()};

std::atomic<int> slotUpdatesInFlight{0};

/// Where a card goes in each width class, one class a line, under the card's id.
QString LayoutLines(const QString& id, const Layout& layout) {
    const QString indent(28, u' ');
    const auto line = [&](const char* width, const LayoutPosition& position) {
        return Format("\r\n{}{}: {} | {}", indent, width, position.Column, position.Position);
    };
    return Format("'{}':", id) + line("S", layout.WidthS) + line("M", layout.WidthM) + line("L", layout.WidthL);
}

/// Counts a slot's update from its queuing until it has ended, however it ends.
struct SlotUpdateInFlight {
    SlotUpdateInFlight() = default;
    SlotUpdateInFlight(const SlotUpdateInFlight&) = delete;
    ~SlotUpdateInFlight() { --slotUpdatesInFlight; }
};

Task<> UpdateSlotAsync(std::shared_ptr<CustomElementModel> slot, Task<> pageInitialized, JsObjectPtr element,
                       double sortOrder, JsObjectPtr layout) {
    const SlotUpdateInFlight inFlight;
    co_await pageInitialized;
    co_await slot->UpdateAsync(std::move(element), sortOrder, std::move(layout));
}

} // namespace

/// One walk over a tab's children. It only reads: the sections and slots of the last run take their updates, places
/// and cards, and the slots' model updates are queued, in Finish, once every child has been read without error, so
/// that wrong input leaves the tab as it was.
class ContentParser::Reading {
public:
    Reading(const ContentParser& parser, Task<> pageInitialized)
        : oldSections_(parser.Sections()), pageInitialized_(std::move(pageInitialized)) {
        // Indexed by id, so that matching a long list costs one look-up per element, in whatever order it comes.
        for (const auto& candidate : parser.CustomModels()) {
            if (auto slot = std::dynamic_pointer_cast<CustomElementModel>(candidate))
                oldSlots_[slot->Id()].append(std::move(slot));
        }
    }

    void Walk(const JsObjectPtr& viewStructure) {
        for (const Value& item : ScriptLists::Read(Value(viewStructure), u"children"_s)) {
            const JsObjectPtr child = AsJsObject(item);
            if (!child)
                throw JsApiInvalidUsageException(u"A child of a tab must be an object."_s);
            const QString type = child->GetProperty("type").StringOr();
            if (type == GeneralSectionModel::Keyword) {
                AddSection(*child, type);
                continue;
            }
            if (std::ranges::any_of(placed_, [](const PlacedSection& placed) { return placed.General != nullptr; }))
                throw JsApiInvalidUsageException(
                    u"Elements not encapsulated with sections may only occur above the first section defined"_s);
            if (placed_.isEmpty())
                placed_.append({.Section = TakeImplicitSection(), .SortOrder = sortOrder_++});
            PlacedSection& implicitSection = placed_.first();
            implicitSection.Children.append(
                AddOrUpdateElement(child, implicitSection.Section->ChildLayouts(), sortOrder_++));
        }
    }

    /// What may still be refused once every child has been read: ids that repeat.
    void Check() const {
        Quillmark::ObjectList<ISectionModel> sections;
        for (const PlacedSection& placed : placed_) {
            JsListUtils::VerifyDuplicateIds(SlotsOf(placed.Children));
            sections.append(placed.Section);
        }
        JsListUtils::VerifyDuplicateIds(NamedByScript(sections));
        JsListUtils::VerifyDuplicateIds(content_.CustomModels);
    }

    /// Applies what was read: updates, numbers and fills the sections, gives the reused slots their new places and
    /// queues every slot's model update.
    Content Finish() {
        for (PlacedSection& placed : placed_) {
            if (placed.Update)
                placed.General->Apply(std::move(*placed.Update), placed.SortOrder);
            else
                placed.Section->SetSortOrder(placed.SortOrder);
            placed.Section->SetChildElementsList(std::move(placed.Children));
            content_.Sections.append(placed.Section);
            if (placed.General) {
                if (const auto footer = placed.General->GetFooter(placed.FooterSortOrder))
                    content_.Sections.append(footer);
            }
        }
        for (const PendingUpdate& update : pendingUpdates_) {
            update.Slot->SetSortOrder(update.SortOrder);
            ++slotUpdatesInFlight;
            (void)EnqueueBackgroundTask([update, pageInitialized = pageInitialized_] {
                // Started in order, not one after the other: a slot that waits must not hold up the others.
                Detach(UpdateSlotAsync(update.Slot, pageInitialized, update.Element, update.SortOrder, update.Layout));
            });
        }
        return std::move(content_);
    }

private:
    /// A section of the new content, as the walk found it.
    struct PlacedSection {
        std::shared_ptr<SectionModelBase> Section;
        double SortOrder = 0;
        QList<SectionChild> Children;
        /// The same section for a general one; null for the implicit section.
        std::shared_ptr<GeneralSectionModel> General;
        /// What a general section of the last run is to become; a new one has it already.
        std::optional<GeneralSectionModel::Definition> Update;
        double FooterSortOrder = 0;
    };

    struct PendingUpdate {
        std::shared_ptr<CustomElementModel> Slot;
        JsObjectPtr Element;
        double SortOrder = 0;
        JsObjectPtr Layout;
    };

    static Quillmark::ObjectList<ICustomElementModel> SlotsOf(const QList<SectionChild>& children) {
        Quillmark::ObjectList<ICustomElementModel> slots;
        for (const SectionChild& child : children)
            slots.append(child.Slot);
        return slots;
    }

    void AddSection(const IJsObject& child, const QString& type) {
        const JsObjectPtr props = AsJsObject(child.GetProperty("props"));
        if (!props)
            throw JsApiInvalidUsageException(u"A section must have props."_s);
        PlacedSection placed = CreateOrUpdateSection(*props, type, sortOrder_++);
        const QHash<QString, Layout> prescribed =
            placed.Update ? placed.Update->ChildLayouts : placed.Section->ChildLayouts();
        const ScriptLists::ReadPlace place({}, Format("the section '{}'", placed.General->Id().left(80)));
        for (const Value& item : ScriptLists::Read(child, "children")) {
            const JsObjectPtr element = AsJsObject(item);
            if (!element)
                throw JsApiInvalidUsageException(u"A child of a section must be an object."_s);
            placed.Children.append(AddOrUpdateElement(element, prescribed, sortOrder_++));
        }
        // A section without footer spends its number all the same.
        placed.FooterSortOrder = sortOrder_++;
        placed_.append(std::move(placed));
    }

    /// Matched by id and kind, so that a section named like the implicit section or like another's footer is never
    /// taken for them.
    PlacedSection CreateOrUpdateSection(const IJsObject& props, const QString& type, double sortOrder) {
        const QString id = [&] {
            const ScriptLists::ReadPlace place({}, u"a section"_s);
            return ScriptLists::ReadTextOrNone(props, "id");
        }();
        if (id.trimmed().isEmpty())
            Log::LogWarn("Section has no ID.");
        const auto old = std::ranges::find_if(
            oldSections_, [&](const auto& section) { return section->Id() == id && section->SectionType() == type; });
        if (old != oldSections_.end()) {
            auto section = std::dynamic_pointer_cast<GeneralSectionModel>(*old);
            oldSections_.erase(old);
            if (section)
                return {.Section = section,
                        .SortOrder = sortOrder,
                        .General = section,
                        .Update = GeneralSectionModel::Read(props)};
        }
        const auto section = GeneralSectionModel::Create(id, GeneralSectionModel::Read(props), sortOrder);
        return {.Section = section, .SortOrder = sortOrder, .General = section};
    }

    std::shared_ptr<SectionModelBase> TakeImplicitSection() {
        const auto old = std::ranges::find_if(oldSections_, [](const auto& section) {
            return section->SectionType() == EmptySectionModel::EmptySectionModelId;
        });
        if (old == oldSections_.end())
            return Make<EmptySectionModel>(sortOrder_);
        // Numbered again like a new one, so that the same structure always gives the same numbers.
        auto section = std::dynamic_pointer_cast<EmptySectionModel>(*old);
        oldSections_.erase(old);
        return section;
    }

    SectionChild AddOrUpdateElement(const JsObjectPtr& element, const QHash<QString, Layout>& prescribed,
                                    double sortOrder) {
        QString id = CustomElementModel::IdOf(*element);
        if (id.isNull()) {
            Log::LogInfo("Element of type '{}' does not defines an ID. ID is mandatory.",
                         Excerpt(element->GetProperty("type").StringOr()));
            id = u""_s;
        }
        const JsObjectPtr ownLayout = element->Get<JsObjectPtr>("layout");
        const std::optional<Layout> given = prescribed.contains(id) ? prescribed.value(id)
                                            : ownLayout ? std::optional(GetLayoutDataFromCustomizing(ownLayout))
                                                        : std::nullopt;
        if (given)
            Log::LogTrace("{}", [&] { return LayoutLines(id, *given); });
        else
            Log::LogTrace("'{}': No Layout Information.", id);
        const Layout layout = given.value_or(DefaultLayout);

        std::shared_ptr<CustomElementModel> slot = TakeOldSlot(id);
        if (!slot)
            slot = Make<CustomElementModel>(element, id, sortOrder, ownLayout);
        content_.CustomModels.append(slot);
        pendingUpdates_.append({slot, element, sortOrder, ownLayout});
        return {slot, layout, sortOrder};
    }

    /// The first slot of the old list with that id that no child has taken yet, or null.
    std::shared_ptr<CustomElementModel> TakeOldSlot(const QString& id) {
        const auto found = oldSlots_.find(id);
        if (found == oldSlots_.end())
            return nullptr;
        auto slot = found->takeFirst();
        if (found->isEmpty())
            oldSlots_.erase(found);
        return slot;
    }

    Quillmark::ObjectList<ISectionModel> oldSections_;
    /// The old slots by id, in their old order where ids repeat.
    QHash<QString, QList<std::shared_ptr<CustomElementModel>>> oldSlots_;
    const Task<> pageInitialized_;
    double sortOrder_ = 0;
    /// The implicit section, if any, comes first.
    QList<PlacedSection> placed_;
    Content content_;
    QList<PendingUpdate> pendingUpdates_;
};

Quillmark::ObjectList<ISectionModel>
ContentParser::NamedByScript(const Quillmark::ObjectList<ISectionModel>& sections) {
    // The implicit section's id and a footer's (its section's with "_footer") are ours, not the script's: a section
    // that the script happens to name so duplicates nothing, and each is matched by its kind as well.
    Quillmark::ObjectList<ISectionModel> named;
    for (const auto& section : sections) {
        if (section->SectionType() != SectionFooterModel::Keyword &&
            section->SectionType() != EmptySectionModel::EmptySectionModelId)
            named.append(section);
    }
    return named;
}

ContentParser::ContentParser() : sections_({this, "Sections"}), customModels_({this, "CustomModels"}) {}

void ContentParser::SetSections(Quillmark::ObjectList<ISectionModel> sections) {
    JsListUtils::VerifyDuplicateIds(NamedByScript(sections));
    sections_.Set(std::move(sections));
}

void ContentParser::SetCustomModels(Quillmark::ObjectList<ICustomElementModel> customModels) {
    JsListUtils::VerifyDuplicateIds(customModels);
    customModels_.Set(std::move(customModels));
}

std::shared_ptr<ContentParser::Reading> ContentParser::ReadSectionsAndElements(const JsObjectPtr& viewStructure,
                                                                               Task<> pageInitialized) const {
    auto reading = std::make_shared<Reading>(*this, std::move(pageInitialized));
    reading->Walk(viewStructure);
    reading->Check();
    return reading;
}

ContentParser::Content ContentParser::Apply(Reading& reading) {
    // The slots that no child claimed go with the old list, and their models with them.
    return reading.Finish();
}

Quillmark::AsyncMutex& ContentParser::GlobalPageDataUpdateLock() {
    static Quillmark::AsyncMutex lock;
    return lock;
}

std::exception_ptr ContentParser::TimedOut(const QString& what) {
    return std::make_exception_ptr(
        JsApiInvalidUsageException(Format("{} has not finished after {} seconds.", what, StructureLimit.count())));
}

Quillmark::OrderedQueue& ContentParser::ModelUpdateQueue() {
    // Never destroyed: pages may still queue work while the program ends.
    static auto* const queue = new Quillmark::OrderedQueue(Quillmark::Executor::Ui());
    return *queue;
}

int ContentParser::SlotUpdatesInFlight() {
    return slotUpdatesInFlight;
}

Task<> ContentParser::WaitForBackgroundQueueAsync() {
    return EnqueueBackgroundTask([] {});
}

Task<bool> ContentParser::WaitForBackgroundQueueAsync(std::chrono::milliseconds timeout) {
    try {
        co_await Quillmark::WithTimeout(WaitForBackgroundQueueAsync(), timeout);
    } catch (const TimeoutException&) {
        co_return false;
    }
    co_return true;
}

} // namespace Korvid
