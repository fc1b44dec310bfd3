// The web build's stand-in for the XML library's header: its names for the small reader beside
// this file. Only the web build puts this folder on the include path; the host build uses the
// library itself.
#pragma once

#include "hosts/web/xml/xml_reader.h"

namespace pugi {
using xml_node = webxml::Node;
using xml_document = webxml::Document;
using xml_parse_result = webxml::ParseResult;
}  // namespace pugi
