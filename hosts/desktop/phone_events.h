// Test events of the phone's kinds (--event F WHAT), pushed into SDL's own queue before frame F
// so they take the path SDL's Android backend delivers them on. WHAT is one of
//   back | background | foreground | low-memory
//   finger-down:ID:X:Y | finger-motion:ID:X:Y | finger-up:ID:X:Y   (X, Y window pixels)
// A finger's pixels are normalised to the window when pushed, as SDL's touch events are.
#pragma once

#include <optional>
#include <string>

struct SDL_Window;

struct PhoneEvent {
    enum class Kind { Back, Background, Foreground, LowMemory, FingerDown, FingerMotion, FingerUp };
    Kind kind = Kind::Back;
    long long finger = 0;
    int x = 0, y = 0;
    long long frame = 0;    // pushed before this frame
};

std::optional<PhoneEvent> parsePhoneEvent(const std::string& what);

// Pushes the event into SDL's queue; a finger's pixels are read against the window's size.
void pushPhoneEvent(const PhoneEvent& event, SDL_Window* window);
