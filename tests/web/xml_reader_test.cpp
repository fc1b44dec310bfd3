// The web build's XML reader against the host build's XML library: for every document of the
// table and every particle description of the placeholder pack, both accept or both refuse, and
// an accepted document gives the same tree (names, text runs, the first text of each element).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "hosts/web/xml/xml_reader.h"

namespace {

// One line per node, indented by depth: "name|value|child_value".
template <class NodeT>
void walk(const NodeT& node, int depth, std::string& out) {
    for (NodeT c = node.first_child(); c; c = c.next_sibling()) {
        out += std::string(depth * 2, ' ') + c.name() + '|' + c.value() + '|' + c.child_value() + '\n';
        walk(c, depth + 1, out);
    }
}

struct Read {
    bool ok = false;
    std::string tree;
};

template <class Document, class NodeT>
Read readWith(const std::string& text) {
    Document doc;
    Read r;
    r.ok = static_cast<bool>(doc.load_buffer(text.data(), text.size()));
    if (r.ok) walk(static_cast<const NodeT&>(doc), 0, r.tree);
    return r;
}
const auto withLibrary = readWith<pugi::xml_document, pugi::xml_node>;
const auto withWebReader = readWith<webxml::Document, webxml::Node>;

void expectSameAsLibrary(const std::string& text) {
    const Read lib = withLibrary(text), web = withWebReader(text);
    EXPECT_EQ(lib.ok, web.ok) << text;
    EXPECT_EQ(lib.tree, web.tree) << text;
}

const char* const kDocuments[] = {
    // particle descriptions as they are written
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n<dict>\n\t<key>maxParticles</key>\n\t<real>40</real>\n"
    "\t<key>textureFileName</key>\n\t<string>spark.png</string>\n\t<key>on</key>\n\t<true/>\n</dict>\n</plist>\n",
    "\xEF\xBB\xBF<plist><dict><key>a</key><integer> 12 </integer></dict></plist>",
    "<plist>\r\n<dict>\r\n<key>a\r\nb\rc</key><string></string></dict></plist>",
    "<!DOCTYPE plist [ <!ENTITY x \"y\"> ]><plist/>",
    // text: entities, CDATA, comments splitting a run, text outside the root
    "<a>&lt;&gt;&amp;&quot;&apos;&#65;&#x42;&#x1F600;&bogus;&amp</a>",
    "<a><![CDATA[x<y&amp;]]>tail</a>",
    "<a>1<!--c-->2<?pi x?>3</a>",
    "junk<a>x</a>tail",
    "<a>\n <b/>\n <c>  </c>\n</a>",
    // tags and attributes
    "<a b='1' c=\"2\" d = '>'>t</a >",
    "<a/><b/>",
    "<a:b x.y-z='1'/>",
    // refused: broken structure
    "",
    "   ",
    "<!-- only a comment -->",
    "<a>",
    "<a></b>",
    "</a>",
    "<a>a < b</a>",
    "<1a/>",
    "<a/ >",
    "<a b=1/>",
    "<a b='1'c='2'/>",
    "<a b='1/>",
    "<a><!-- unclosed</a>",
    "<a><![CDATA[unclosed</a>",
    "<!DOCTYPE plist \"unclosed><plist/>",
};

TEST(WebXmlReader, ReadsTheTableAsTheLibraryDoes) {
    for (const char* text : kDocuments) expectSameAsLibrary(text);
}

TEST(WebXmlReader, ReadsThePlaceholderParticleDescriptionsAsTheLibraryDoes) {
    int seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QV_ASSET_PACK_DIR)) {
        if (entry.path().extension() != ".plist") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        SCOPED_TRACE(entry.path().filename().string());
        expectSameAsLibrary(text.str());
        // Cut short anywhere inside the root element, a description is refused by both.
        const std::string whole = text.str();
        for (size_t cut = whole.find("<plist"); cut < whole.size() - 10; cut += 97)
            expectSameAsLibrary(whole.substr(0, cut));
        ++seen;
    }
    EXPECT_GT(seen, 0) << "no particle description in " << QV_ASSET_PACK_DIR;
}

TEST(WebXmlReader, NestingAHundredThousandDeepNeitherCrashesNorOverflows) {
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "<a>";
    EXPECT_FALSE(withWebReader(deep).ok);
    for (int i = 0; i < 100000; ++i) deep += "</a>";
    webxml::Document doc;
    ASSERT_TRUE(doc.load_buffer(deep.data(), deep.size()));
    EXPECT_STREQ(doc.first_child().first_child().name(), "a");
}

TEST(WebXmlReader, ANullNodeAnswersEmptyAndNull) {
    webxml::Document doc;
    const std::string text = "<plist><dict/></plist>";
    ASSERT_TRUE(doc.load_buffer(text.data(), text.size()));
    const webxml::Node none = doc.child("plist").child("array");
    EXPECT_FALSE(none);
    EXPECT_STREQ(none.name(), "");
    EXPECT_STREQ(none.child_value(), "");
    EXPECT_FALSE(none.first_child());
    EXPECT_FALSE(none.next_sibling());
    EXPECT_FALSE(none.child("x"));
}

}  // namespace
