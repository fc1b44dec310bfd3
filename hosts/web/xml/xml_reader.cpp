// XML reader: one pass over the buffer with an explicit stack of open elements (no recursion, so
// a deeply nested file cannot overflow the stack).
#include "hosts/web/xml/xml_reader.h"

#include <algorithm>
#include <string_view>

namespace webxml {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// Bytes from 0x80 up are taken as they are, so UTF-8 names pass without being decoded. The cast
// matters because a plain char may be signed, and those bytes would then be negative.
bool isNameStart(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u == ':' || u >= 0x80;
}
bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// Writes one code point as one to four bytes: 0xE9 becomes 0xC3 0xA9. The caller has already
// refused values above 0x10FFFF, the most that four bytes need to hold.
void appendUtf8(std::string& out, unsigned long cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// "&...;" at the start of `s`: the decoded text and the length used, or 0 when it is not an
// entity (then the '&' stays as written).
size_t decodeEntity(std::string_view s, std::string& out) {
    static constexpr struct { std::string_view name; char ch; } kNamed[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
    for (const auto& e : kNamed)
        if (s.starts_with(e.name)) {
            out += e.ch;
            return e.name.size();
        }
    if (!s.starts_with("&#")) return 0;
    const bool hex = s.size() > 2 && s[2] == 'x';
    size_t i = hex ? 3 : 2;
    unsigned long cp = 0;
    const size_t first = i;
    // At most eight digits are read, so the value fits in 32 bits and cannot wrap round before the
    // range check. "&#65;" gives 65, and the length returned is 5.
    for (; i < s.size() && s[i] != ';' && i - first < 8; ++i) {
        const char c = s[i];
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) return 0;
        cp = cp * (hex ? 16 : 10) + static_cast<unsigned long>(digit);
    }
    if (i == first || i >= s.size() || s[i] != ';' || cp > 0x10FFFF) return 0;
    appendUtf8(out, cp);
    return i + 1;
}

// Text between tags: entities decoded, line ends (CR LF, lone CR) made LF.
std::string decodeText(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size();) {
        const char c = raw[i];
        if (c == '&') {
            // When nothing was decoded, control falls through and the '&' is copied like any other
            // character.
            if (const size_t used = decodeEntity(raw.substr(i), out)) {
                i += used;
                continue;
            }
        } else if (c == '\r') {
            // Applies to line ends written in the raw text; a carriage return given as "&#13;"
            // goes straight to the output and is kept.
            out += '\n';
            i += (i + 1 < raw.size() && raw[i + 1] == '\n') ? 2 : 1;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

// Builds the element tree below `root`. `store` owns the elements, while parents, children and the
// open stack hold plain pointers; these stay valid as the store grows because each element is
// allocated by itself. Each handler moves pos_ past what it read, or returns false to end the
// parse.
class Reader {
public:
    Reader(std::string_view in, Element& root, std::vector<std::unique_ptr<Element>>& store)
        : in_(in), store_(store), open_{&root} {}

    ParseResult run() {
        // Skips a UTF-8 byte order mark, which would otherwise be read as text.
        if (in_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
        while (pos_ < in_.size())
            if (!step()) return {false, pos_};
        if (open_.size() != 1 || !sawElement_) return {false, pos_};   // unclosed, or no element
        return {true, pos_};
    }

private:
    Element& current() { return *open_.back(); }

    Element& add(Element& parent) {
        store_.push_back(std::make_unique<Element>());
        Element& e = *store_.back();
        e.parent = &parent;
        // The position among the siblings is kept so that next_sibling() finds its neighbour
        // without a search.
        e.index = parent.children.size();
        parent.children.push_back(&e);
        return e;
    }

    bool skipPast(std::string_view end) {
        const size_t at = in_.find(end, pos_);
        if (at == std::string_view::npos) return false;
        pos_ = at + end.size();
        return true;
    }

    bool step() {
        const std::string_view rest = in_.substr(pos_);
        // The more specific openings are tested first. Any other "<!" reaches startTag(), which
        // fails because '!' cannot start a name.
        if (rest[0] != '<') return text();
        if (rest.starts_with("<!--")) return skipPast("-->");
        if (rest.starts_with("<?")) return skipPast("?>");
        if (rest.starts_with("<![CDATA[")) {
            const size_t start = pos_ + 9;
            if (!skipPast("]]>")) return false;
            // pos_ is now past "]]>", hence the 3 taken off. The content is kept as written,
            // blanks included, with no entities decoded; outside the root element it is dropped.
            if (open_.size() > 1) add(current()).text = std::string(in_.substr(start, pos_ - 3 - start));
            return true;
        }
        if (rest.starts_with("<!DOCTYPE")) return doctype();
        if (rest.starts_with("</")) return endTag();
        return startTag();
    }

    // Text outside the root element and runs of blanks only are dropped.
    bool text() {
        // Without another '<', find() gives npos and the text runs to the end of the input.
        const size_t end = std::min(in_.find('<', pos_), in_.size());
        const std::string_view raw = in_.substr(pos_, end - pos_);
        pos_ = end;
        if (open_.size() == 1) return true;
        for (const char c : raw)
            if (!isBlank(c)) {
                // One character that is not blank keeps the whole run, with its leading and
                // trailing blanks. The new child has no name, which is how text is told from
                // elements.
                add(current()).text = decodeText(raw);
                return true;
            }
        return true;
    }

    // Skips to the closing '>', past quoted strings and an internal subset in brackets.
    bool doctype() {
        int brackets = 0;
        for (pos_ += 9; pos_ < in_.size(); ++pos_) {
            const char c = in_[pos_];
            // Quoted strings are jumped over first, so a '>' or a bracket inside one neither ends
            // the declaration nor changes the depth.
            if (c == '"' || c == '\'') {
                const size_t close = in_.find(c, pos_ + 1);
                if (close == std::string_view::npos) return false;
                pos_ = close;
            } else if (c == '[') {
                ++brackets;
            } else if (c == ']') {
                --brackets;
            } else if (c == '>' && brackets <= 0) {
                ++pos_;
                return true;
            }
        }
        return false;
    }

    std::string_view name() {
        const size_t start = pos_;
        if (pos_ >= in_.size() || !isNameStart(in_[pos_])) return {};
        while (pos_ < in_.size() && isNameChar(in_[pos_])) ++pos_;
        return in_.substr(start, pos_ - start);
    }

    void skipBlanks() {
        while (pos_ < in_.size() && isBlank(in_[pos_])) ++pos_;
    }

    bool startTag() {
        ++pos_;
        const std::string_view tag = name();
        if (tag.empty()) return false;
        // Added before the tag is read to its end; if the tag then proves broken, load_buffer()
        // throws the whole tree away.
        Element& e = add(current());
        e.name = std::string(tag);
        sawElement_ = true;
        for (;;) {
            const size_t before = pos_;
            skipBlanks();
            if (pos_ >= in_.size()) return false;
            // An element closed in its own tag is never put on the open stack, so no end tag is
            // expected for it.
            if (in_.substr(pos_).starts_with("/>")) {
                pos_ += 2;
                return true;
            }
            if (in_[pos_] == '>') {
                ++pos_;
                open_.push_back(&e);
                return true;
            }
            if (pos_ == before) return false;   // an attribute must follow a blank
            if (!attribute()) return false;
        }
    }

    // Checks the form name="value" in either kind of quote and moves past it; neither name nor
    // value is stored.
    bool attribute() {
        if (name().empty()) return false;
        skipBlanks();
        if (pos_ >= in_.size() || in_[pos_] != '=') return false;
        ++pos_;
        skipBlanks();
        if (pos_ >= in_.size() || (in_[pos_] != '"' && in_[pos_] != '\'')) return false;
        const size_t close = in_.find(in_[pos_], pos_ + 1);
        if (close == std::string_view::npos) return false;
        pos_ = close + 1;
        return true;
    }

    bool endTag() {
        pos_ += 2;
        const std::string_view tag = name();
        skipBlanks();
        // The size test comes first: with just the document root open there is no element to
        // close, and popping the root would leave current() nothing to return.
        if (open_.size() == 1 || tag != current().name || pos_ >= in_.size() || in_[pos_] != '>') return false;
        ++pos_;
        open_.pop_back();
        return true;
    }

    std::string_view in_;
    std::vector<std::unique_ptr<Element>>& store_;
    size_t pos_ = 0;
    std::vector<Element*> open_;   // the document root, then each open element
    bool sawElement_ = false;
};

}  // namespace

// Gives the first text child, not all text joined: for "<a>x<!-- -->y</a>" it is "x". The pointer
// refers into the document, so it ends with the next load.
const char* Node::child_value() const {
    if (!e_) return "";
    for (const Element* c : e_->children)
        if (c->name.empty()) return c->text.c_str();
    return "";
}

// Nameless children are passed over, so text is never returned, even when an empty name is asked
// for. An empty Node answers with an empty Node, which lets calls be chained without checks.
Node Node::child(const char* wanted) const {
    if (!e_) return Node();
    for (const Element* c : e_->children)
        if (!c->name.empty() && c->name == wanted) return Node(c);
    return Node();
}

Node Node::first_child() const {
    return e_ && !e_->children.empty() ? Node(e_->children.front()) : Node();
}

// Siblings include text, so a caller walking the elements meets nameless nodes too.
Node Node::next_sibling() const {
    if (!e_ || !e_->parent) return Node();
    const auto& siblings = e_->parent->children;
    return e_->index + 1 < siblings.size() ? Node(siblings[e_->index + 1]) : Node();
}

// Names and text are copied, so the buffer may be freed afterwards. Loading destroys the former
// elements, and any Node still pointing at them must not be used.
ParseResult Document::load_buffer(const void* data, size_t size) {
    root_.children.clear();
    elements_.clear();
    const ParseResult r =
        Reader(std::string_view(static_cast<const char*>(data), size), root_, elements_).run();
    // A failed parse leaves the document empty rather than half built; the result still carries
    // the position where reading stopped.
    if (!r) {
        root_.children.clear();
        elements_.clear();
    }
    return r;
}

}  // namespace webxml
