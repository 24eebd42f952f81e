#include "extension/Xml.h"

#include <pugixml.hpp>

#include "engine/base/Files.h"

namespace ms {
namespace {

constexpr int kDeepest = 256;

void copyChildren(const pugi::xml_node& source, xml::Item& target, int depth) {
    if (depth == kDeepest) return;
    for (const pugi::xml_node child : source.children()) {
        xml::Item& item = target.children.emplace_back();
        item.parent = &target;
        item.index = static_cast<int>(target.children.size());
        item.tag = child.name();
        item.text = child.value();
        item.text.erase(0, item.text.find_first_not_of(" \t\r\n"));
        for (const pugi::xml_attribute attribute : child.attributes()) {
            item.attributes[attribute.name()] = attribute.value();
        }
        copyChildren(child, item, depth + 1);
    }
}

const xml::Item* findAfter(const xml::Item& parent, int index, std::string_view tag) {
    for (const xml::Item& item : parent.children) {
        if (item.index > index && !item.tag.empty() && (tag.empty() || item.tag == tag)) return &item;
    }
    return nullptr;
}

}  // namespace

xml::xml(const Files& files, const std::string& path) {
    const auto text = files.read(path);
    if (!text) {
        errorMsg_ = "file not found";
        return;
    }
    pugi::xml_document document;
    document.load_buffer(text->data(), text->size(), pugi::parse_minimal | pugi::parse_fragment);
    copyChildren(document, dict_, 0);
}

const xml::Item* xml::findChild(const Item& element, std::string_view tag) {
    return findAfter(element, 0, tag);
}

const xml::Item* xml::findNext(const Item& element, std::string_view tag) {
    return element.parent ? findAfter(*element.parent, element.index, tag) : nullptr;
}

}  // namespace ms
