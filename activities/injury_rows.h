// The first-aid scene's build-table rows, by number, and the node tags and held items its touch
// handlers read, shared by its build and its treatment.
#pragma once

namespace injury {

enum Row : int {
    kSea = 2,
    kBoy1 = 7,            // boy pictures 1..11: rows 7..17
    kInjuryA = 18,
    kWoundA = 19,
    kInjuryB = 20,
    kWoundB = 21,
    kMedicine1 = 22,      // medicine 1..3: rows 22..24
    kCreamPatchB = 25,
    kCreamPatchA = 26,
    kCreamProbe = 27,     // follows the cream tube; later the injection's target
    kCreamTube = 28,
    kItemPlate = 29,
    kTool = 30,
    kInjection1 = 31,     // injection pictures 1..4: rows 31..34
    kBandage = 35,
    kAppliedBandage = 36,
    kAppliedCast = 37,
    kBandageStand = 38,
    kCastApplier = 39,
    kCast = 40,
    kToolWithItem = 41,
    kXrayPipe = 42,
    kXrayBoard = 43,
    kXrayPicture = 44,
    kXraySpot1 = 45,
    kXraySpot2 = 46,
    kHint = 47,
    kRowCount = 47,
};

constexpr int kListRows = 8;       // task list: board, marker, six task lines
constexpr int kListChecks = 6;     // check mark k stands beside list row k + 2

// Node tags. The build leaves every row untagged (-1) except the X-ray spots.
enum Tag : int {
    kTagSpotIdle = 1,     // an X-ray spot before the X-ray comes down
    kTagSecondUse = 2,    // a tool in its second use, or an X-ray spot that takes a tap
    kTagUsedUp = 4,       // a tool, or an X-ray spot, done with
};

// What the current touch drags.
enum class Held {
    Nothing,
    Medicine3,
    ToolFirst,             // the tool to injury item A
    ToolWithItemFirst,     // ... and with the object to the plate
    ToolSecond,            // the tool to injury item B
    ToolWithItemSecond,
    CreamFirst,            // the tube to the second wound's patch, then the first's
    CreamSecond,
    Injection,
    Bandage,
    CastApplier,
};

constexpr int boy(int i) { return kBoy1 + i - 1; }
constexpr int medicine(int i) { return kMedicine1 + i - 1; }
constexpr int injection(int i) { return kInjection1 + i - 1; }

}  // namespace injury
