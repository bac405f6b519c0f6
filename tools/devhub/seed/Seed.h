#pragma once

#include "devhub/hub/Record.h"
#include "devhub/seed/SeedSize.h"

#include <QDateTime>

#include <chrono>
#include <optional>
#include <string>

namespace DevHub {

class RecordWriter;

/// Field-service records for the sample model. Each is a pure function of its type, its index, the size and the day,
/// so a million take no memory. Immutable.
///
/// Orders 1 to 6 are today's: the first is completed, the second in progress. 7 to 18 lie in the next four days, 19 is
/// overdue, and the rest are history, a few of them cancelled. The second and third have files attached.
class Seed {
public:
    static constexpr char MainTechnician[] = "user-maya";
    static constexpr char OtherTechnician[] = "user-jonas";
    static constexpr char CrmTechnician[] = "user-ravi";

    Seed(SeedSize size, const QDateTime& today);

    /// "Order-1" for index 0.
    static std::string UidOf(std::string_view type, int index);
    std::optional<int> IndexOf(const QString& type, const QString& uid) const;
    int Count(std::string_view type) const;

    /// Writes the fields and lookups.
    void Write(std::string_view type, int index, RecordWriter& writer) const;
    Record At(const QString& type, int index) const;

    /// Equal for seeds with equal records.
    QString Fingerprint() const;

private:
    struct Visit;

    Visit VisitOf(int order) const;
    void WriteCustomer(int index, RecordWriter& writer) const;
    void WriteEquipment(int index, RecordWriter& writer) const;
    void WritePart(int index, RecordWriter& writer) const;
    void WriteOrder(int index, RecordWriter& writer) const;
    void WriteOrderPart(int index, RecordWriter& writer) const;
    void WriteTimeEntry(int index, RecordWriter& writer) const;
    void WriteAttachment(int index, RecordWriter& writer) const;
    void WriteAttachmentLink(int index, RecordWriter& writer) const;
    std::string Date(int daysFromToday) const;
    std::string Instant(int daysFromToday, int localMinutes) const;

    SeedSize size_;
    std::chrono::sys_days today_;
    std::chrono::minutes offset_;
};

} // namespace DevHub
