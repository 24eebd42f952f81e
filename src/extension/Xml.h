#pragma once

#include <list>
#include <map>
#include <string>

namespace ms {

class Files;

/// Reads a file into a tree of elements and text runs. Texts stay raw, an end tag closes the innermost element
/// whatever its name, and malformed input (a declaration among it) leaves the tree built up to the fault.
class xml {
public:
    /// An element, or a text run when it has no tag.
    struct Item {
        std::string tag;
        std::string text;
        const Item* parent = nullptr;
        /// The position among the parent's children, from 1.
        int index = 0;
        std::map<std::string, std::string> attributes;
        std::list<Item> children;
    };

    xml(const Files& files, const std::string& path);
    xml(const xml&) = delete;
    xml& operator=(const xml&) = delete;

    /// The document, whose children are the top-level items.
    const Item& dict() const { return dict_; }
    const std::string& errorMsg() const { return errorMsg_; }

    // An empty tag matches any element.
    const Item* findRoot(std::string_view tag = {}) const { return findChild(dict_, tag); }
    static const Item* findChild(const Item& element, std::string_view tag = {});
    /// The next such element after this one.
    static const Item* findNext(const Item& element, std::string_view tag = {});

private:
    Item dict_;
    std::string errorMsg_;
};

}  // namespace ms
