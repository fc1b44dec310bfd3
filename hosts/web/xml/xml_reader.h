// A small XML reader for the web build, which has no XML library: elements, text, CDATA and the
// five named entities and character references; comments, declarations, processing instructions
// and a DOCTYPE are skipped, as are text runs of blanks only and text outside the root element.
// Attributes are checked for form and dropped. What it accepts and the tree it gives match the
// host build's XML library for the particle descriptions; its member names are that library's,
// so the particle reader compiles unchanged (see pugixml.hpp beside this file).
// Not for: other encodings than UTF-8, namespaces, or writing XML.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace webxml {

struct Element {
    std::string name;                                // "" for a text run
    std::string text;                                // text runs only, entities decoded
    std::vector<const Element*> children;            // owned by the document
    const Element* parent = nullptr;
    size_t index = 0;                                // position among the parent's children
};

// A handle to an element or a text run; a null handle answers "" and null handles.
class Node {
public:
    Node() = default;
    explicit Node(const Element* e) : e_(e) {}
    explicit operator bool() const { return e_ != nullptr; }
    bool operator!() const { return e_ == nullptr; }

    const char* name() const { return e_ ? e_->name.c_str() : ""; }
    const char* value() const { return e_ ? e_->text.c_str() : ""; }   // a text run's text
    const char* child_value() const;                 // the first text child's text, "" when none
    Node child(const char* name) const;              // the first element child of that name
    Node first_child() const;
    Node next_sibling() const;

private:
    const Element* e_ = nullptr;
};

struct ParseResult {
    bool ok = false;
    size_t offset = 0;                               // where reading stopped on an error, bytes
    explicit operator bool() const { return ok; }
};

class Document : public Node {
public:
    Document() : Node(&root_) {}
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    ParseResult load_buffer(const void* data, size_t size);   // replaces what was read before

private:
    Element root_;
    std::vector<std::unique_ptr<Element>> elements_;   // every element and text run, flat, so
                                                       // freeing a deep tree needs no recursion
};

}  // namespace webxml
