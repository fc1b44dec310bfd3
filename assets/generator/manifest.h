// Asset manifest: reads assets/manifest/*.txt, one file the game names per line:
//   picture <width> <height> <file name>   |   sound <file name>   |   voice <file name>
//   particles <file name>   |   font <file name>
// A voice is a sound spoken from its file name where a speech synthesizer is installed.
// File names may contain blanks; '#' starts a comment line. Every problem is reported as
// "<manifest>:<line>: <what>", so a bad line fails the build at the line to fix.
// Header-only, so the unit tests check the same parser the generator runs.
#pragma once

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qvassets {

//----------------------------------------------------------------------------------
// Types and Structures
//----------------------------------------------------------------------------------
enum class Kind { Picture, Sound, Voice, Particles, Font };

struct Entry {
    Kind kind = Kind::Picture;
    int width = 0;          // pixels, pictures only
    int height = 0;
    std::string name;       // as the game names it, no folder
    std::string where;      // "<manifest>:<line>", for messages
};

constexpr int kMaxPictureSide = 4096;   // pixels

//----------------------------------------------------------------------------------
// Module Internal Functions Definition
//----------------------------------------------------------------------------------
namespace detail {

inline std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Splits off the first blank-separated word of `s`.
inline std::string_view nextWord(std::string_view& s) {
    s = trim(s);
    const size_t end = std::min(s.size(), s.find_first_of(" \t"));
    const std::string_view word = s.substr(0, end);
    s.remove_prefix(end);
    return word;
}

inline bool endsWithAny(std::string_view name, std::initializer_list<std::string_view> exts) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::any_of(exts.begin(), exts.end(), [&](std::string_view e) { return std::string_view(lower).ends_with(e); });
}

inline bool parseSide(std::string_view word, int& out) {
    auto [end, err] = std::from_chars(word.data(), word.data() + word.size(), out);
    return err == std::errc{} && end == word.data() + word.size() && out >= 1 && out <= kMaxPictureSide;
}

inline const char* checkName(std::string_view name, Kind kind) {
    if (name.empty()) return "missing file name";
    if (name == "." || name == ".." || name.find_first_of("/\\") != std::string_view::npos)
        return "a file name has no folder";
    if (std::any_of(name.begin(), name.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
        return "control character in file name";
    switch (kind) {
    case Kind::Picture: return endsWithAny(name, {".png", ".jpg", ".jpeg"}) ? nullptr : "a picture is .png or .jpg";
    case Kind::Sound:
    case Kind::Voice: return endsWithAny(name, {".mp3", ".wav", ".ogg"}) ? nullptr : "a sound is .mp3, .wav or .ogg";
    case Kind::Particles: return endsWithAny(name, {".plist"}) ? nullptr : "a particle description is .plist";
    case Kind::Font: return endsWithAny(name, {".ttf", ".otf"}) ? nullptr : "a font is .ttf or .otf";
    }
    return nullptr;
}

}  // namespace detail

//----------------------------------------------------------------------------------
// Module Functions Definition
//----------------------------------------------------------------------------------

// One line. Returns false with `error` set for a bad line; true with `isEntry` false for a
// blank or comment line.
inline bool parseLine(std::string_view line, Entry& out, bool& isEntry, std::string& error) {
    isEntry = false;
    std::string_view rest = detail::trim(line);
    if (rest.empty() || rest.front() == '#') return true;
    const std::string_view kind = detail::nextWord(rest);
    Entry e;
    if (kind == "picture") {
        e.kind = Kind::Picture;
        const std::string_view w = detail::nextWord(rest), h = detail::nextWord(rest);
        if (!detail::parseSide(w, e.width) || !detail::parseSide(h, e.height)) {
            error = "picture needs a width and a height of 1 to " + std::to_string(kMaxPictureSide) + " pixels";
            return false;
        }
    } else if (kind == "sound") {
        e.kind = Kind::Sound;
    } else if (kind == "voice") {
        e.kind = Kind::Voice;
    } else if (kind == "particles") {
        e.kind = Kind::Particles;
    } else if (kind == "font") {
        e.kind = Kind::Font;
    } else {
        error = "unknown kind '" + std::string(kind) + "' (picture, sound, voice, particles or font)";
        return false;
    }
    e.name = std::string(detail::trim(rest));
    if (const char* why = detail::checkName(e.name, e.kind)) {
        error = why;
        return false;
    }
    out = std::move(e);
    isEntry = true;
    return true;
}

// Several manifests' text, in order. A file named twice must be named the same way (same kind
// and size); it is then listed once. A sound also listed as a voice is a voice.
// Returns the errors, empty when all lines are good.
inline std::vector<std::string> mergeManifests(const std::vector<std::pair<std::string, std::string>>& texts,
                                               std::vector<Entry>& entries) {
    std::vector<std::string> errors;
    std::map<std::string, size_t> byName;
    for (const auto& [file, text] : texts) {
        size_t lineNo = 0;
        for (size_t pos = 0; pos <= text.size();) {
            const size_t nl = std::min(text.size(), text.find('\n', pos));
            const std::string_view line = std::string_view(text).substr(pos, nl - pos);
            pos = nl + 1;
            ++lineNo;
            if (nl == text.size() && line.empty()) break;
            Entry e;
            bool isEntry = false;
            std::string error;
            const std::string where = file + ":" + std::to_string(lineNo);
            if (!parseLine(line, e, isEntry, error)) {
                errors.push_back(where + ": " + error);
                continue;
            }
            if (!isEntry) continue;
            e.where = where;
            const auto [it, fresh] = byName.emplace(e.name, entries.size());
            if (fresh) {
                entries.push_back(std::move(e));
                continue;
            }
            Entry& first = entries[it->second];
            const bool sounds = (first.kind == Kind::Sound || first.kind == Kind::Voice) &&
                                (e.kind == Kind::Sound || e.kind == Kind::Voice);
            if (sounds) {
                if (e.kind == Kind::Voice) first.kind = Kind::Voice;
                continue;
            }
            if (first.kind != e.kind || first.width != e.width || first.height != e.height)
                errors.push_back(where + ": '" + e.name + "' is listed differently at " + first.where);
        }
    }
    return errors;
}

// Reads the manifest files; an unreadable one is an error of its own.
inline std::vector<std::string> readManifests(const std::vector<std::string>& files, std::vector<Entry>& entries) {
    std::vector<std::pair<std::string, std::string>> texts;
    std::vector<std::string> errors;
    for (const std::string& f : files) {
        std::ifstream in(f, std::ios::binary);
        if (!in) {
            errors.push_back(f + ": cannot be read");
            continue;
        }
        texts.emplace_back(f, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    std::vector<std::string> more = mergeManifests(texts, entries);
    errors.insert(errors.end(), more.begin(), more.end());
    return errors;
}

}  // namespace qvassets
