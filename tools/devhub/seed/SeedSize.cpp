/*
 * Splits a wanted download size into counts per type whose weighted sum is exactly that size.
 */
#include "devhub/seed/SeedSize.h"

#include <algorithm>
#include <stdexcept>

namespace DevHub {

SeedSize SeedSize::ForRecords(int count) {
    if (count == 0)
        return {};
    if (count < 20)
        throw std::invalid_argument("A seed has at least 20 records, or none.");
    SeedSize size{.Customers = std::max(count / 40, 1), .Parts = std::max(count / 50, 1)};
    size.Equipment = 2 * size.Customers;
    const int rest = count - size.RecordCount();
    size.Orders = rest / 4;
    size.TimeEntries = size.Orders * 3 / 2;
    // The remainder absorbs all rounding: for 100, rest is 78, giving 19, 28 and 31.
    size.OrderParts = rest - size.Orders - size.TimeEntries;
    return size;
}

} // namespace DevHub
