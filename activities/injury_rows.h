// The first-aid scene's build-table rows, by number, shared by its build and its touch handlers.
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

constexpr int boy(int i) { return kBoy1 + i - 1; }
constexpr int medicine(int i) { return kMedicine1 + i - 1; }
constexpr int injection(int i) { return kInjection1 + i - 1; }

}  // namespace injury
