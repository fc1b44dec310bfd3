// Property lists as the particle reader sees them: a description's XML text to the entries of
// its top <plist><dict>, in order. Built on the XML library (plist_reader_pugixml.cpp) or, in the
// web build, on the browser's own XML parser (plist_reader_web.cpp); pairing keys with values
// and everything after is shared (particles.cpp).
#pragma once

#include <string>
#include <vector>

namespace qv {

// One child of the dict: an element's name and its first run of text or CDATA ("" when none);
// text or CDATA written directly in the dict is an entry with no name. Runs of blanks, comments
// and processing instructions are not entries.
struct PlistEntry {
    std::string name;
    std::string text;
};

// False when the text is not well-formed XML or its <plist> root has no <dict>.
bool readPlistDict(const std::string& xml, std::vector<PlistEntry>& entries);

}  // namespace qv
