/*
 * Holds fixed word lists and tables as compile-time constants, with no code that picks from them.
 * A record depends on its index, so the order and length of a list decide which words it gets.
 * Jobs are stored inside the machine they suit, while spare parts line up with machines by
 * position alone, so those two tables must change together. Some text goes beyond ASCII, such as
 * "Zoë" and "°F", so the length of a word counts bytes, not letters.
 */
#pragma once

#include <array>
#include <string_view>

/// What the seeded records are made of. The towns are real; the firms, people, streets and products are invented.
namespace DevHub::Vocabulary {

using Word = std::string_view;

// The two lists of a firm's name have coprime lengths, so every pair comes up before one repeats.
constexpr auto FirmNames = std::to_array<Word>({
    "Alder Creek", "Harborview",     "Juniper",     "Stonebridge", "Larkspur",    "Copper Kettle", "Fernhill",
    "Blue Heron",  "Marigold",       "Ironwood",    "Riverbend",   "Summit Park", "Willowmere",    "Foxglove",
    "Northgate",   "Cedar Hollow",   "Brightwater", "Kestrel",     "Old Mill",    "Tanager",       "Silver Fir",
    "Meadowlark",  "Driftwood",      "Quarry Hill", "Saltgrass",   "Hawthorne",   "Lantern Bay",   "Pinecrest",
    "Three Oaks",  "Wren & Thistle", "O'Halloran",  "Eastbank",    "Camas Field", "Redtail",       "Moss Point",
    "Sundial",     "Belvédère",
});

// 16 trades against 37 firm names give 592 pairs. With one index taken modulo both lengths, index
// 37 is "Alder Creek" again, but with trade 5, "Market". A changed list must keep the two lengths
// free of a common factor.
constexpr auto Trades = std::to_array<Word>({
    "Bakery",
    "Hotel",
    "Dental Clinic",
    "Logistics",
    "Brewing Co.",
    "Market",
    "Senior Living",
    "Print Works",
    "Creamery",
    "Middle School",
    "Cold Storage",
    "Fitness Club",
    "Machine Shop",
    "Apartments",
    "Seafood",
    "Laboratories",
});

// With 19 given and 23 family names, also coprime, a shared index runs through 437 full names
// before one returns.
constexpr auto GivenNames = std::to_array<Word>({
    "Elena", "Marcus", "Priya",  "Tomás", "Grace", "Daniel", "Mei", "Samuel", "Nadia",  "Owen",
    "Keiko", "Andre",  "Hannah", "Luis",  "Imani", "Peter",  "Zoë", "Rahul",  "Claire",
});

constexpr auto FamilyNames = std::to_array<Word>({
    "Whitaker",   "Nguyen", "Castillo", "Bergstrom", "Adeyemi", "Kowalski", "Tanaka", "Delgado",
    "Fitzgerald", "Haddad", "Sorensen", "Pruitt",    "Raman",   "Müller",   "Ashby",  "Petrov",
    "Calloway",   "Yoon",   "Moreau",   "Brandt",    "Silva",   "Ellison",  "Novak",
});

// 13 streets and 11 towns are coprime too, which allows 143 combinations under a shared index.
constexpr auto Streets = std::to_array<Word>({
    "Alder Street",
    "Foundry Road",
    "Orchard Avenue",
    "Canal Way",
    "Mill Race Drive",
    "Harbor Boulevard",
    "Lombard Court",
    "Maple Ridge Road",
    "Commerce Circle",
    "Ferry Street",
    "Station Avenue",
    "Cannery Lane",
    "Prospect Drive",
});

struct Town {
    Word Name;
    Word Region;
    // Decimal degrees, north and east positive, so the longitudes below are negative. Three
    // decimals are good to about a hundred metres: enough for a town, not for a street address.
    double Latitude;
    double Longitude;
};

constexpr auto Towns = std::to_array<Town>({
    {"Portland", "Metro", 45.523, -122.676},
    {"Beaverton", "West", 45.487, -122.804},
    {"Gresham", "East", 45.500, -122.430},
    {"Lake Oswego", "Metro", 45.421, -122.671},
    {"Hillsboro", "West", 45.523, -122.990},
    {"Milwaukie", "Metro", 45.446, -122.639},
    {"Oregon City", "South", 45.357, -122.607},
    {"Tigard", "West", 45.431, -122.771},
    {"Troutdale", "East", 45.539, -122.387},
    {"Wilsonville", "South", 45.300, -122.774},
    {"Tualatin", "South", 45.384, -122.764},
});

// Fits the machine it is listed under, so it has to be picked through that machine.
struct Job {
    Word Subject;
    Word Description;
    // Multiples of a half, which a double holds exactly, so adding them up brings no rounding
    // error.
    double Hours;
    // From 1 to 3. Each machine uses each value once, with 1 on the breakdown that it lists first.
    int Priority;
};

/// A kind of equipment, with the work that is typical of it.
struct Machine {
    Word Name;
    Word Model;
    Word Location;
    /// As JSON.
    Word Skills;
    // A fourth entry fails to compile, but a missing one compiles and leaves a job with an empty
    // subject and zero hours.
    std::array<Job, 3> Jobs;
};

// The order matters, since spare parts find their machine by index modulo these seven entries.
// With an eighth, part 7, the door gasket, would move from the cooler to the new machine. In the
// doubled braces around the jobs, one pair is for std::array and one for the array inside it.
constexpr auto Machines = std::to_array<Machine>({
    {"Walk-in cooler",
     "WC",
     "Kitchen, rear wall",
     R"(["refrigeration"])",
     {{{"Cooler not holding temperature",
        "Staff measured 48 °F at opening. Check the charge, the evaporator fan and the defrost cycle.", 1.5, 1},
       {"Replace cooler door gasket", "The gasket is torn along the hinge side and frost builds up on the frame.", 1,
        3},
       {"Quarterly cooler maintenance", "Clean both coils, clear the drain line and log the pressures.", 1, 2}}}},
    {"Rooftop unit",
     "RT",
     "Roof, north side",
     R"(["electrical","refrigeration"])",
     {{{"Rooftop unit trips its breaker",
        "Trips a few minutes after the compressor starts.\nThe roof hatch key is at the front desk.", 1.5, 1},
       {"Seasonal rooftop inspection", "Change the filters, check the belt and test the economizer.", 1, 3},
       {"No cooling on the upper floor", "The fan runs but the supply air is warm. Reported twice this week.", 1.5,
        2}}}},
    {"Dock leveler",
     "DL",
     "Loading dock 2",
     R"(["hydraulic"])",
     {{{"Dock leveler leaking oil", "There is oil in the pit below the lift cylinder. The dock is closed.", 1.5, 1},
       {"Annual leveler safety check", "Test the fall stop, inspect the hinges and change the fluid.", 1, 3},
       {"Leveler lip extends slowly", "The lip needs over ten seconds, longer on cold mornings.", 1, 2}}}},
    {"Air compressor",
     "AC",
     "Plant room",
     R"(["electrical"])",
     {{{"Compressor overheating", "Shuts down on high temperature under full load. Check the cooler and the oil.", 1.5,
        1},
       {"4,000-hour compressor service", "Change the oil, the separator and the intake filter.", 1.5, 2},
       {"Pressure drops overnight", "The receiver loses 30 psi by morning. Find and seal the leak.", 1, 3}}}},
    {"Ice machine",
     "IM",
     "Service corridor",
     R"(["refrigeration"])",
     {{{"Ice machine stopped harvesting", "The slab freezes but does not release. Please come before the lunch rush.",
        1, 1},
       {"Descale and sanitize ice machine", "Run the cleaning cycle and replace the water filter.", 1, 3},
       {"Ice machine leaking water", "A puddle forms under the bin during the fill.", 0.5, 2}}}},
    {"Standby generator",
     "SG",
     "Yard, behind the gate",
     R"(["electrical"])",
     {{{"Generator failed its weekly test", "It cranks but does not start. The panel shows low battery voltage.", 1, 1},
       {"Annual generator load test", "Run at full load and record the readings.\nTell the site manager first.", 1.5,
        2},
       {"Replace generator block heater", "The coolant is cold in standby.", 1, 3}}}},
    {"Freight lift",
     "FL",
     "Basement machine room",
     R"(["electrical","hydraulic"])",
     {{{"Lift stops below floor level", "The platform settles two inches low when loaded. Check the valve.", 1.5, 1},
       {"Six-month lift inspection", "Check the interlocks, the hoses and the emergency lowering.", 1.5, 2},
       {"Lift pump is noisy", "It whines on the way up. Check the oil level and the strainer.", 1, 3}}}},
});

// Part 9 belongs to machine 9 modulo 7, which is 2, the dock leveler, hence the hydraulic oil.
// Inserting a part in the middle shifts all later ones to another machine; one appended at index
// 24 must suit machine 3, the air compressor.
struct SparePart {
    Word Name;
    // Follows the part, not the machine: parts 1 and 8 both suit the rooftop unit, yet are ELE and
    // AIR.
    Word Group;
    // Whole cents keep prices exact: 14850 is 148.50.
    int Cents;
};

/// Part n is one that machine n modulo the number of machines can use.
constexpr auto SpareParts = std::to_array<SparePart>({
    {"Evaporator fan motor", "REF", 14850},
    {"Contactor, 3-pole 40 A", "ELE", 4690},
    {"Cylinder seal kit", "HYD", 6425},
    {"Oil separator element", "AIR", 11900},
    {"Water inlet valve", "REF", 5875},
    {"Starter battery, 12 V", "ELE", 18900},
    {"Lowering valve", "HYD", 23640},
    {"Door gasket, 36 × 78 in", "REF", 8950},
    {"Pleated filter, 20 × 25 in", "AIR", 1240},
    {"Hydraulic oil, 1 gal", "HYD", 2780},
    {"Intake filter", "AIR", 3415},
    {"Water filter cartridge", "REF", 4200},
    {"Block heater, 1500 W", "ELE", 13275},
    {"Suction strainer", "HYD", 3160},
    {"Defrost timer", "REF", 7320},
    {"Run capacitor, 45 µF", "ELE", 2195},
    {"Pressure hose, 3/8 in", "HYD", 3890},
    {"Compressor oil, 1 gal", "AIR", 6150},
    {"Scale remover, 16 oz", "REF", 1899},
    {"Fuel filter", "ELE", 2460},
    {"Door interlock switch", "ELE", 9735},
    {"Filter drier", "REF", 2650},
    {"Fan belt", "AIR", 1720},
    {"Hinge pin set", "HYD", 5400},
});

constexpr auto PartNotes = std::to_array<Word>({"From van stock", "Old part left with the customer", "Under warranty"});

// None names a machine or a task, so each can follow any of the 21 jobs.
constexpr auto WorkNotes = std::to_array<Word>({
    "Tested under load, all readings normal",
    "Work done and site cleaned up",
    "Showed the site contact what was done",
    "Recommended a follow-up in six months",
});

} // namespace DevHub::Vocabulary
