// What a phone would show for the Android side's calls that the stand-in only records: the note
// a host draws over the game for a while, and the call that asks whether to quit.
#pragma once

#include <string_view>

namespace hostcommon {

constexpr int kPhoneNoteMilliseconds = 2000;
constexpr std::string_view kExitDialogMethod = "extiDialog";

// The note for a call, or null when a phone shows nothing for it.
constexpr const char* phoneNoteFor(std::string_view method) {
    struct PhoneNote {
        std::string_view method;
        const char* note;
    };
    constexpr PhoneNote kNotes[] = {
        {"rateUs", "Rate us: the store page would open"},
        {"shareApp", "Share: the phone's share sheet would open"},
        {"moreGames", "More games: the studio's page in the store would open"},
        {"game1_link", "Game link: the store page of another game would open"},
        {"game2_link", "Game link: the store page of another game would open"},
        {"game3_link", "Game link: the store page of another game would open"},
        {"game4_link", "Game link: the store page of another game would open"},
        {"displayVideoAds", "Video: a video advert would play"},
    };
    for (const PhoneNote& n : kNotes)
        if (n.method == method) return n.note;
    return nullptr;
}

}  // namespace hostcommon
