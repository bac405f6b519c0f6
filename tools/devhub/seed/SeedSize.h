#pragma once

namespace DevHub {

/// How many records of each type are seeded; the default is none. A type needs some of the types that it refers to.
struct SeedSize {
    int Customers = 0;
    int Equipment = 0;
    int Parts = 0;
    int Orders = 0;
    int OrderParts = 0;
    int TimeEntries = 0;
    /// Files on the first orders, each with its link; at most the sample's eight.
    int Attachments = 0;

    /// Today's six orders, and just enough around them.
    static SeedSize Small() { return {4, 6, 5, 6, 9, 2}; }
    /// A few weeks of work.
    static SeedSize Demo() { return {24, 48, 24, 90, 135, 144, 8}; }
    /// A full download of the sample model has exactly `count` records. Throws for 1 to 19.
    static SeedSize ForRecords(int count);

    /// What a full download of the sample model has, where some types appear in several places.
    int RecordCount() const {
        return 3 * Customers + 3 * Equipment + 2 * Parts + Orders + OrderParts + TimeEntries + 2 * Attachments;
    }
};

} // namespace DevHub
