// What the page's address may set: "?scale=0.85&missing=rateUs,moreGames&seed=7&verbose=1&speed=4".
// Unknown names are ignored; a value that does not read is ignored with a warning, so a typo
// in the address never stops the game.
#pragma once

#include <set>
#include <string>
#include <vector>

struct PageOptions {
    float androidScale = 1.0f;              // the stand-in Android side's answer to getScaleLevel, in (0, 1]
    std::set<std::string> androidMissing;   // activity methods the stand-in lacks
    unsigned seed = 1;                      // the random source's seed, a whole number of 32 bits
    bool verbose = false;                   // log lines to the browser's console
    int speed = 1;                          // game seconds per real second, 1..8 (tests, demos)
    std::vector<std::string> warnings;      // one line per value that did not read
};

PageOptions parsePageOptions(const std::string& query);   // with or without the leading '?'
