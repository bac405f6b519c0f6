/*
 * Computes a whole set of sample records from an index, the sizes and today's date, and stores
 * none of them. Write sends a record to a writer, either for a download or for At, which parses
 * the text back into a Record. Orders, their parts and their time entries agree because all of
 * them derive the visit from VisitOf. The same index must always give the same values, so nothing
 * here may depend on a clock or on real randomness.
 */
#include "devhub/seed/Seed.h"

#include "devhub/files/SampleFiles.h"
#include "devhub/hub/DataModel.h"
#include "devhub/hub/RecordWriter.h"
#include "devhub/seed/Vocabulary.h"

#include <QJsonDocument>

#include <fmt/compile.h>

namespace DevHub {
namespace {

using namespace Vocabulary;

// Orders fall into ranges by index: 0 to 5 are today's, 6 to 17 are to come, 18 is overdue, and
// from 19 on they are history.
constexpr int TodaysOrders = 6;
constexpr int OverdueOrder = 18;
constexpr int FirstPastOrder = 19;
/// A longer history gets denser, not older.
constexpr int HistoryDays = 4 * 365;

/// A number below `bound` that looks random, but is always the same for an index and a purpose.
int Scatter(int index, std::string_view purpose, int bound) {
    // Starts at one, because zero times anything below would stay zero for an empty purpose.
    // Overflow is intended: unsigned numbers wrap.
    quint64 mixed = quint64(index) + 1;
    for (const char c : purpose)
        mixed = mixed * 131 + c;
    for (int round = 0; round < 2; ++round) {
        mixed *= 0x9e3779b97f4a7c15;
        // Multiplying carries changes only towards the high bits; the shift brings them down to
        // the low ones, which matter most to the remainder.
        mixed ^= mixed >> 29;
    }
    // The result is 0 to `bound` - 1, so `bound` must be positive.
    return int(mixed % bound);
}

const auto& Nth(const auto& list, int index) {
    // Starts over at the end of the list, so an index may exceed it, but the list must not be
    // empty.
    return list[index % list.size()];
}

// Returns a reference into the list. With a temporary list it lasts only until the end of the full
// expression, so use the value at once.
const auto& Any(const auto& list, int index, std::string_view purpose) {
    return list[Scatter(index, purpose, int(list.size()))];
}

std::string LowerLetters(std::string_view text) {
    std::string letters;
    for (const char c : text) {
        // Setting this bit turns "B" into "b". Digits, spaces and punctuation do not land between
        // "a" and "z" and are dropped: "Bay & Co" gives "bayco".
        if (const char lower = char(c | 0x20); lower >= 'a' && lower <= 'z')
            letters += lower;
    }
    return letters;
}

std::string DateText(std::chrono::year_month_day date) {
    return fmt::format(FMT_COMPILE("{}-{:02}-{:02}"), int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

} // namespace

/// What an order shares with its parts and time entries.
struct Seed::Visit {
    int Equipment;
    const Job& Work;
    // Counted from today, negative for the past.
    int Day;
    // Counted from local midnight: 480 is 08:00.
    int StartMinutes;
    std::string_view Status;
};

Seed::Seed(SeedSize size, const QDateTime& today)
    : size_(size),
      today_(std::chrono::days(QDate(1970, 1, 1).daysTo(today.date()))),
      offset_(today.offsetFromUtc() / 60) {
    // The writers take remainders by these sizes, so a zero would divide by zero: equipment by
    // customers, orders by equipment, order parts by orders and parts. The samples name their
    // orders by index, so a highest index of 4 needs at least five orders.
    if ((size.Equipment && !size.Customers) || (size.Orders && !size.Equipment) ||
        (size.OrderParts && !(size.Orders && size.Parts)) || (size.TimeEntries && !size.Orders) ||
        (size.Attachments && size.Orders <= std::ranges::max(SampleAttachments(), {}, &SampleAttachment::Order).Order))
        throw std::invalid_argument("The seed has records of a type, but none of a type that they refer to.");
}

std::string Seed::UidOf(std::string_view type, int index) {
    // An attachment's uid is the client's: it names the local file.
    if (type == "_attachment")
        return SampleAttachments()[index].Uid.toStdString();
    // Uids count from one: order 0 is "Order-1".
    return fmt::format(FMT_COMPILE("{}-{}"), type, index + 1);
}

std::optional<int> Seed::IndexOf(const QString& type, const QString& uid) const {
    if (type == "_attachment") {
        // Samples beyond the configured number are not part of the seed.
        const auto attachments = SampleAttachments().first(Count("_attachment"));
        const auto found = std::ranges::find(attachments, uid, &SampleAttachment::Uid);
        return found == attachments.end() ? std::nullopt : std::optional(int(found - attachments.begin()));
    }
    // Gives 0 if the last part is no number, and the range check below refuses that.
    const int number = uid.section(u'-', -1).toInt();
    const std::string name = type.toStdString();
    // Building the uid again catches what merely ends in a fitting number, such as "Order-07" or a
    // part's uid among the orders.
    const bool isSeeded = number >= 1 && number <= Count(name) && UidOf(name, number - 1) == uid.toStdString();
    return isSeeded ? std::optional(number - 1) : std::nullopt;
}

int Seed::Count(std::string_view type) const {
    // An unknown type has no records. There are never more attachments than samples, and each has
    // exactly one link.
    return type == "Customer"    ? size_.Customers
           : type == "Equipment" ? size_.Equipment
           : type == "Part"      ? size_.Parts
           : type == "Order"     ? size_.Orders
           : type == "OrderPart" ? size_.OrderParts
           : type == "TimeEntry" ? size_.TimeEntries
           : type == "_attachment" || type == "_attachmentLink"
               ? std::min(size_.Attachments, int(SampleAttachments().size()))
               : 0;
}

void Seed::Write(std::string_view type, int index, RecordWriter& writer) const {
    // Leaves before the common "Id", because an attachment's id differs from its uid.
    if (type == "_attachment")
        return WriteAttachment(index, writer);
    writer.Text("Id", UidOf(type, index));
    if (type == "Customer")
        WriteCustomer(index, writer);
    else if (type == "Equipment")
        WriteEquipment(index, writer);
    else if (type == "Part")
        WritePart(index, writer);
    else if (type == "Order")
        WriteOrder(index, writer);
    else if (type == "OrderPart")
        WriteOrderPart(index, writer);
    else if (type == "_attachmentLink")
        WriteAttachmentLink(index, writer);
    else
        WriteTimeEntry(index, writer);
}

Record Seed::At(const QString& type, int index) const {
    // Without members the place filters nothing. It and the text are declared before the writer,
    // which holds references to both.
    const Place everything{type.toStdString()};
    std::string text;
    RecordWriter writer(text, everything, UidOf(everything.Type, index));
    Write(everything.Type, index, writer);
    writer.End();
    // Goes through the same text as a download, so a record found singly has the same values as
    // one sent in bulk.
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
    return {type, json["uid"].toString(), json["fields"].toObject(), json["lookups"].toObject()};
}

QString Seed::Fingerprint() const {
    // Local midnight in UTC stands for both the day and the time zone, so either one changes the
    // fingerprint, as does any size.
    return QString::fromStdString(fmt::format("{} {} {} {} {} {} {} {}", Instant(0, 0), size_.Customers,
                                              size_.Equipment, size_.Parts, size_.Orders, size_.OrderParts,
                                              size_.TimeEntries, size_.Attachments));
}

Seed::Visit Seed::VisitOf(int order) const {
    // A stride that is prime to the usual counts sends neighbouring orders to different machines and customers.
    const int equipment = int(qint64(order) * 11 % size_.Equipment);
    // The quotient moves a machine on to another job in each round. With 40 machines, orders 0 and
    // 40 both go to machine 0; if it has four jobs, they get jobs 0 and 1, where the order alone
    // would give job 0 twice.
    const Job& job = Nth(Nth(Machines, equipment).Jobs, order + order / size_.Equipment);
    if (order < TodaysOrders) {
        // From 08:00 every 105 minutes: 08:00, 09:45, and so on to 16:45.
        return {equipment, job, 0, 8 * 60 + order * 105,
                order == 0   ? "completed"
                : order == 1 ? "inProgress"
                             : "scheduled"};
    }
    if (order < OverdueOrder)
        return {equipment, job, 1 + (order - TodaysOrders) / 3, 8 * 60 + 30 + order % 3 * 150, "scheduled"};
    const int past = order - OverdueOrder;
    // Four a day, going back in time: 15:00, 12:45, 10:30 and 08:15 yesterday, then 15:00 the day
    // before. After HistoryDays days it starts again at yesterday, which makes a long history
    // denser. The overdue order takes the first of these places.
    return {equipment, job, -1 - past / 4 % HistoryDays, 15 * 60 - past % 4 * 135,
            order == OverdueOrder ? "scheduled"
            : order % 29 == 0     ? "cancelled"
                                  : "completed"};
}

void Seed::WriteCustomer(int index, RecordWriter& writer) const {
    const Word firm = Nth(FirmNames, index);
    const Word trade = Nth(Trades, index);
    const Word givenName = Nth(GivenNames, index);
    const Town& town = Nth(Towns, index);
    // Firm and trade advance together, so a pair comes back after at most the product of both
    // lengths. The site number, from "#2" on, marks the later rounds.
    const int site = index / int(FirmNames.size() * Trades.size());
    writer.Text("Name",
                site == 0 ? fmt::format("{} {}", firm, trade) : fmt::format("{} {} #{}", firm, trade, site + 1));
    writer.Text("ContactName", fmt::format("{} {}", givenName, Nth(FamilyNames, index)));
    writer.Text("Street", fmt::format("{} {}", 100 + Scatter(index, "house", 4800), Nth(Streets, index)));
    writer.Text("City", town.Name);
    writer.Text("Region", town.Region);
    // These numbers and this domain are reserved for fiction.
    writer.Text("Phone", fmt::format("+1 503 555 01{:02}", (index * 37 + 12) % 100));
    writer.Text("Email", fmt::format("office@{}{}.example", LowerLetters(firm), LowerLetters(trade)));
    // Opens on the hour for an even index and at half past for an odd one, between 06:00 and
    // 08:30.
    writer.Text("OpensAt", fmt::format("1970-01-01T0{}:{}0:00Z", 6 + Scatter(index, "opens", 3), index % 2 * 3));
    // Works in steps of 0.0001 degrees and moves the customer at most 150 of them from the town's
    // position, so that customers in one town do not share a point.
    writer.Number("Latitude", std::round(town.Latitude * 1e4 + Scatter(index, "north", 300) - 150) / 1e4);
    writer.Number("Longitude", std::round(town.Longitude * 1e4 + Scatter(index, "east", 400) - 200) / 1e4);
    writer.BeginLookups();
}

void Seed::WriteEquipment(int index, RecordWriter& writer) const {
    const Machine& machine = Nth(Machines, index);
    // At least as old as the history is long, so no past visit comes before the installation.
    const int age = HistoryDays + Scatter(index, "age", 2500);
    writer.Text("Name", fmt::format("{} {}-{}", machine.Name, machine.Model, 200 + 50 * Scatter(index, "model", 14)));
    writer.Text("SerialNumber",
                fmt::format("{}{}-{:05}", machine.Model, 10 + Scatter(index, "lot", 90), 4711 + index * 7));
    writer.Text("Location", machine.Location);
    writer.Text("InstalledOn", Date(-age));
    // Between 1.5 and 7 hours for each day of its age.
    writer.Number("OperatingHours", age * (3 + Scatter(index, "use", 12)) / 2.0);
    // WriteOrder repeats this test: work on a machine without a contract is billable. Change both
    // together.
    if (index % 3 == 2)
        writer.Json("ServiceContract", "null");
    else
        writer.Text("ServiceContract", fmt::format("SC-{}", 2040 + index % size_.Customers));
    writer.BeginLookups();
    writer.Text("Customer", UidOf("Customer", index % size_.Customers));
}

void Seed::WritePart(int index, RecordWriter& writer) const {
    const SparePart& part = Nth(SpareParts, index);
    const int series = index / int(SpareParts.size());
    writer.Text("Name", series == 0 ? std::string(part.Name) : fmt::format("{}, series {}", part.Name, series + 1));
    writer.Text("Code", fmt::format("{}-{}", part.Group, 1010 + index * 3));
    // Each series costs 35 cents more, starting over after twenty: 1250 cents become 13.20 in
    // series index 2.
    writer.Number("UnitPrice", (part.Cents + series % 20 * 35) / 100.0);
    // Parts 6, 15, 24 and so on are out of stock; the others have 1 to 18.
    writer.Number("Stock", index % 9 == 6 ? 0 : 1 + Scatter(index, "stock", 18));
    writer.BeginLookups();
}

void Seed::WriteOrder(int index, RecordWriter& writer) const {
    const Visit visit = VisitOf(index);
    const bool isBillable = visit.Equipment % 3 == 2 || visit.Work.Priority == 1;
    // The numbers rise with time, though the history comes last here.
    const int number = index < OverdueOrder ? size_.Orders + index : size_.Orders + OverdueOrder - 1 - index;
    writer.Text("Number", fmt::format("WO-{}", 10400 + number));
    writer.Text("Subject", visit.Work.Subject);
    writer.Text("Description", visit.Work.Description);
    writer.Text("Status", visit.Status);
    writer.Number("Priority", visit.Work.Priority);
    writer.Json("Skills", Nth(Machines, visit.Equipment).Skills);
    writer.Text("ScheduledStart", Instant(visit.Day, visit.StartMinutes));
    // Priority 1 is due on the day of the visit, 2 three days later, 3 after six. The overdue
    // order gets no such grace: it was due yesterday and is still only scheduled.
    writer.Text("DueDate", Date(visit.Day + (index == OverdueOrder ? 0 : (visit.Work.Priority - 1) * 3)));
    writer.Number("EstimatedHours", visit.Work.Hours);
    // Two hours give 335, plus 0 to 195 in steps of five.
    writer.Number("Quote", isBillable ? 85 + visit.Work.Hours * 125 + 5 * Scatter(index, "quote", 40) : 0);
    writer.Json("IsBillable", isBillable ? "true" : "false");
    // Only completed work has a rating; the second "5" makes that one twice as likely.
    writer.Json("Rating", visit.Status == "completed" ? Any(std::array{"3", "4", "5", "5"}, index, "rating") : "null");
    writer.Json("Signature", "null");
    writer.Text("TechnicianId", index >= TodaysOrders && index % 5 == 4 ? OtherTechnician : MainTechnician);
    writer.BeginLookups();
    // Derived just as WriteEquipment derives it, so the order's customer is the owner of the
    // machine.
    writer.Text("Customer", UidOf("Customer", visit.Equipment % size_.Customers));
    writer.Text("Equipment", UidOf("Equipment", visit.Equipment));
}

void Seed::WriteOrderPart(int index, RecordWriter& writer) const {
    // Every order gets its first part before any gets a second: with 100 orders, index 205 is the
    // third part of order 5.
    const int order = index % size_.Orders;
    const int position = index / size_.Orders;
    const int machineCount = int(Machines.size());
    // Treats the spare parts as three blocks with one part for each kind of machine. With ten
    // kinds, kind 4 has parts 4, 14 and 24. The position picks the block, so the first three
    // positions of an order differ.
    const int fitting = VisitOf(order).Equipment % machineCount + machineCount * ((order + position) % 3);
    // Drawn by order, not by index, so all parts of an order share a series. The minimum of 1
    // keeps the bound positive when there are fewer parts than one full series.
    const int series = Scatter(order, "series", std::max(size_.Parts / int(SpareParts.size()), 1));
    writer.Number("Position", position + 1);
    writer.Number("Quantity", Any(std::array{1, 1, 1, 2}, index, "quantity"));
    if (index % 4 == 0)
        writer.Text("Note", Any(PartNotes, index, "note"));
    else
        writer.Json("Note", "null");
    writer.BeginLookups();
    writer.Text("Order", UidOf("Order", order));
    // The remainder keeps the uid within the seeded parts when their list is short.
    writer.Text("Part", UidOf("Part", (fitting + series * int(SpareParts.size())) % size_.Parts));
}

void Seed::WriteTimeEntry(int index, RecordWriter& writer) const {
    // In pairs, travel and then work: for today's first order, and then for the history.
    const int pair = index / 2 % (1 + std::max(size_.Orders - FirstPastOrder, 0));
    const int order = pair == 0 ? 0 : FirstPastOrder + pair - 1;
    const Visit visit = VisitOf(order);
    const bool isTravel = index % 2 == 0;
    // Travel takes 15 to 35 minutes. Work stays near the estimate: two hours give 105 to 125.
    const int minutes = (isTravel ? 15 : int(visit.Work.Hours * 60) - 15) + 5 * Scatter(index, "minutes", 5);
    writer.Text("Kind", isTravel ? "travel" : "work");
    // Travel starts early by its own length, so it ends just when the work begins.
    writer.Text("Start", Instant(visit.Day, visit.StartMinutes - (isTravel ? minutes : 0)));
    writer.Number("Minutes", minutes);
    writer.Text("Note", isTravel ? "Drive to the site" : Any(WorkNotes, index, "note"));
    writer.Json("IsVoided", visit.Status == "cancelled" ? "true" : "false");
    writer.BeginLookups();
    writer.Text("Order", UidOf("Order", order));
}

void Seed::WriteAttachment(int index, RecordWriter& writer) const {
    const SampleAttachment& attachment = SampleAttachments()[index];
    writer.Text("Id", attachment.Id.toStdString());
    writer.Text("Uid", attachment.Uid.toStdString());
    writer.Text("Title", attachment.Title.toStdString());
    // One a day, the first by uid yesterday morning: newest first, they come in the order of their uids.
    const auto earlier = std::ranges::count_if(
        SampleAttachments(), [&](const SampleAttachment& other) { return other.Uid < attachment.Uid; });
    // The smallest uid has none before it and gets yesterday; one with two before it gets three
    // days ago.
    writer.Text("CreatedDate", Instant(-1 - int(earlier), 8 * 60));
    writer.Text("FileExtension", attachment.Extension.toStdString());
    writer.Number("ContentSize", double(SampleFileOf(attachment).Size));
    writer.Text("PathOnClient", (attachment.Title + u'.' + attachment.Extension).toStdString());
    writer.BeginLookups();
}

void Seed::WriteAttachmentLink(int index, RecordWriter& writer) const {
    const SampleAttachment& attachment = SampleAttachments()[index];
    // A link has no fields beyond the "Id" from Write, only its two lookups.
    writer.BeginLookups();
    writer.Text("Order", UidOf("Order", attachment.Order));
    writer.Text("_attachment", attachment.Uid.toStdString());
}

std::string Seed::Date(int daysFromToday) const {
    return DateText(today_ + std::chrono::days(daysFromToday));
}

std::string Seed::Instant(int daysFromToday, int localMinutes) const {
    // Subtracting the offset turns local time into UTC, which can change the day: 08:00 at ten
    // hours ahead of UTC is 22:00 on the day before. The date is therefore taken from the result,
    // not from today's.
    const auto instant = today_ + std::chrono::days(daysFromToday) + std::chrono::minutes(localMinutes) - offset_;
    const auto day = std::chrono::floor<std::chrono::days>(instant);
    const auto minutes = (instant - day).count();
    return fmt::format(FMT_COMPILE("{}T{:02}:{:02}:00Z"), DateText(day), minutes / 60, minutes % 60);
}

} // namespace DevHub
