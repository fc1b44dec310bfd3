// Property-list entries through the XML library (every build but the web build). With the
// library's default options blank text runs, comments and processing instructions are not
// nodes, so every child of the dict is an entry.
#include <pugixml.hpp>

#include "engine/plist_reader.h"

namespace qv {

bool readPlistDict(const std::string& xml, std::vector<PlistEntry>& entries) {
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) return false;
    const pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) return false;
    for (pugi::xml_node node = dict.first_child(); node; node = node.next_sibling())
        entries.push_back({node.name(), node.child_value()});
    return true;
}

}  // namespace qv
