// The page's files come in two parts (see split_pack.py): the first scene's own, preloaded before
// the game starts, and the rest, fetched in the background once the game runs. The engine reads a
// scene's files while building it, so until the rest is in the game runs no further than the
// frame before its first scene hands over: the page keeps showing that scene, never a scene built
// without its pictures.
#pragma once

#include <string>

namespace webhost {

class PageFiles {
public:
    void start(const std::string& notePath);   // reads the note, starts fetching the rest
    // May the game run frame `frame` (1 is the first) with the files that are in?
    bool mayRun(long long frame) const;
    bool restIn() const;
    // Held: the page says how far the rest has come (or that it failed) over the game's picture.
    void showHeld(bool held);

private:
    long long handOver_ = 1;
    bool shownHeld_ = false;
};

}  // namespace webhost
