// Property-list entries through the browser's own XML parser (the web build only): DOMParser
// reads the text, and the dict's entries come back as one buffer of NUL-ended strings, name then
// text for each. XML text holds no NUL, so the strings need no escaping.
// Trap: the script below is one line once the preprocessor is done with it, so every statement
// ends in a semicolon, and it uses double quotes only.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/plist_reader.h"

// The entries, malloc'ed, with their size in bytes at *size; null when the text is refused.
// Blanks are the XML ones; blank text runs are skipped, as the XML library does.
EM_JS(char*, qv_plist_dict_entries, (const char* text, int length, int* size), {
  var doc = new DOMParser().parseFromString(UTF8ToString(text, length), "application/xml");
  if (doc.getElementsByTagName("parsererror").length > 0) return 0;
  var root = doc.documentElement;
  if (!root || root.nodeName !== "plist") return 0;
  var dict = root.firstElementChild;
  while (dict && dict.nodeName !== "dict") dict = dict.nextElementSibling;
  if (!dict) return 0;

  var isBlank = function (s) {
    for (var i = 0; i < s.length; i++) {
      var c = s.charCodeAt(i);
      if (c !== 32 && c !== 9 && c !== 10 && c !== 13) return false;
    }
    return true;
  };
  var isText = function (n) {
    return n.nodeType === Node.CDATA_SECTION_NODE || (n.nodeType === Node.TEXT_NODE && !isBlank(n.data));
  };
  var firstText = function (e) {
    for (var n = e.firstChild; n; n = n.nextSibling) if (isText(n)) return n.data;
    return "";
  };
  var strings = [];
  for (var n = dict.firstChild; n; n = n.nextSibling) {
    if (n.nodeType === Node.ELEMENT_NODE) strings.push(n.nodeName, firstText(n));
    else if (isText(n)) strings.push("", "");
  }

  var bytes = 0;
  strings.forEach(function (s) { bytes += lengthBytesUTF8(s) + 1; });
  var out = _malloc(Math.max(bytes, 1));
  var at = out;
  strings.forEach(function (s) { at += stringToUTF8(s, at, out + bytes - at) + 1; });
  HEAP32[size >> 2] = bytes;
  return out;
});

namespace qv {

bool readPlistDict(const std::string& xml, std::vector<PlistEntry>& entries) {
    int size = 0;
    const std::unique_ptr<char, decltype(&std::free)> flat(
        qv_plist_dict_entries(xml.c_str(), static_cast<int>(xml.size()), &size), &std::free);
    if (!flat) return false;
    std::string_view rest(flat.get(), static_cast<size_t>(size));
    const auto next = [&rest] {
        const std::string_view s = rest.substr(0, rest.find('\0'));
        rest.remove_prefix(std::min(rest.size(), s.size() + 1));
        return std::string(s);
    };
    while (!rest.empty()) {
        std::string name = next();
        entries.push_back({std::move(name), next()});
    }
    return true;
}

}  // namespace qv
