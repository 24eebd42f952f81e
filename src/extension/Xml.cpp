#include "extension/Xml.h"

#include <cctype>
#include <optional>
#include <vector>

#include "engine/base/Files.h"

namespace ms {
namespace {

/// Deeper input is cut off there: tearing down a much deeper tree would overflow the stack.
constexpr std::size_t kDeepest = 256;

bool isSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool isLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

/// Reads one step at a time, each from where the previous one ended; a step that matches nothing ends the reading.
class Reader {
public:
    Reader(std::string_view text, xml::Item& document) : text_(text), open_{&document} {}

    void run() {
        while (step()) {
        }
    }

private:
    std::size_t skipSpace(std::size_t at) const {
        while (at < text_.size() && isSpace(text_[at])) ++at;
        return at;
    }

    bool startsWith(std::string_view prefix) const { return text_.substr(at_).starts_with(prefix); }

    /// Up to the first of `stops`, or the end; the name must begin with a letter.
    std::optional<std::size_t> nameEnd(std::size_t from, std::string_view stops) const {
        if (from >= text_.size() || !isLetter(text_[from])) return std::nullopt;
        std::size_t end = from;
        while (end < text_.size() && stops.find(text_[end]) == stops.npos && !isSpace(text_[end])) ++end;
        return end;
    }

    xml::Item& append(xml::Item item) {
        xml::Item& parent = *open_.back();
        item.parent = &parent;
        parent.children.push_back(std::move(item));
        parent.children.back().index = static_cast<int>(parent.children.size());
        return parent.children.back();
    }

    bool step() {
        if (startsWith("<!--")) {
            const std::size_t end = text_.find("-->", at_ + 4);
            if (end == text_.npos) return false;
            at_ = skipSpace(end + 3);
        }
        return inStartTag_ ? attributeStep() : contentStep();
    }

    bool contentStep() {
        const std::size_t tag = std::min(text_.find('<', at_), text_.size());
        if (tag > at_) append({.text = std::string(text_.substr(at_, tag - at_))});
        at_ = tag;
        if (startsWith("<")) {
            // A name that runs to the end of the text is no start tag.
            const auto end = nameEnd(at_ + 1, ">");
            if (end && *end < text_.size()) return openElement(*end);
        }
        if (!startsWith("</")) return false;
        const auto end = nameEnd(at_ + 2, ">");
        if (!end || *end >= text_.size() || text_[*end] != '>') return false;
        // The name is not compared: an end tag closes whatever is open.
        if (open_.size() == 1) return false;
        open_.pop_back();
        at_ = skipSpace(*end + 1);
        return true;
    }

    bool openElement(std::size_t nameEnd) {
        if (open_.size() > kDeepest) return false;
        xml::Item& element = append({.tag = std::string(text_.substr(at_ + 1, nameEnd - at_ - 1))});
        open_.push_back(&element);
        inStartTag_ = text_[nameEnd] != '>';
        at_ = skipSpace(inStartTag_ ? nameEnd : nameEnd + 1);
        return true;
    }

    bool attributeStep() {
        if (readAttribute()) return true;
        inStartTag_ = false;
        if (startsWith(">")) {
            at_ = skipSpace(at_ + 1);
            return true;
        }
        // The slash form closes the element, and so does a start tag that ends in neither form.
        open_.pop_back();
        if (!startsWith("/>")) return false;
        at_ = skipSpace(at_ + 2);
        return true;
    }

    /// name = "value", with any space around the "=".
    bool readAttribute() {
        const auto name = nameEnd(at_, "=");
        if (!name) return false;
        std::size_t at = skipSpace(*name);
        if (at >= text_.size() || text_[at] != '=') return false;
        at = skipSpace(at + 1);
        if (at >= text_.size() || text_[at] != '"') return false;
        const std::size_t close = text_.find('"', at + 1);
        if (close == text_.npos) return false;
        open_.back()->attributes[std::string(text_.substr(at_, *name - at_))] =
            std::string(text_.substr(at + 1, close - at - 1));
        at_ = skipSpace(close + 1);
        return true;
    }

    std::string_view text_;
    std::vector<xml::Item*> open_;
    std::size_t at_ = 0;
    bool inStartTag_ = false;
};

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
    Reader(*text, dict_).run();
}

const xml::Item* xml::findChild(const Item& element, std::string_view tag) {
    return findAfter(element, 0, tag);
}

const xml::Item* xml::findNext(const Item& element, std::string_view tag) {
    return element.parent ? findAfter(*element.parent, element.index, tag) : nullptr;
}

}  // namespace ms
