/*
 * Builds small pieces that screens are put together from: a row that places its children, a
 * progress bar, a stock button, a mask that swallows touches, and text broken into lines or
 * coloured by tags. The builders hand back a unique_ptr, so the caller owns the result until it
 * passes it on. Text lengths are counted in UTF-8 bytes, and splitStr uses getDivisionIndex to
 * compare its opening and closing tags.
 */
#include "app/common/UiHelpers.h"

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/base/Text.h"

namespace ms {

Row& Row::layOut() {
    const std::vector<Node*> items = children();
    // The height is the tallest child's own, scale aside, so that a row keeps its line when an icon is shrunk.
    double tallest = 0;
    for (const Node* item : items) tallest = std::max(tallest, item->height());
    double x = 0;
    for (Node* item : items) {
        item->anchored(anchor::left).at(x, tallest / 2);
        // A gap follows each child and the last one is taken off at the end: with a gap of 8,
        // children 24 and 100 wide stand at 0 and 32, x ends at 140 and the row is 132 wide.
        x += item->width() * item->scale().x + gap_;
    }
    return sized(items.empty() ? 0 : x - gap_, tallest);
}

ui::Progress::Progress(const std::string& background, const std::string& bar, Vec2 offset)
    : NodeOf(background), bar_(add<ProgressTimer>(bar)) {
    // Has to come before the bar is placed, because center() depends on the size set here.
    if (background.empty()) setSize(bar_.size());
    bar_.at(center() + offset);
}

ui::Progress& ui::Progress::setPercentage(double percentage) {
    bar_.setPercentage(percentage);
    return *this;
}

std::unique_ptr<Button> ui::newOkButton(const std::string& title, int titleSize) {
    auto button = std::make_unique<Button>("data/common/bn1.png", "data/common/bn2.png", "data/common/bn2.png");
    button->titled(titleSize);
    button->setCaption(title);
    return button;
}

std::unique_ptr<ColorLayer> ui::newMask(Color color, std::function<void(ColorLayer&)> onEnd) {
    auto layer = std::make_unique<ColorLayer>(color);
    const auto ended = [&mask = *layer, onEnd = std::move(onEnd)](const Touch&) {
        if (onEnd) onEnd(mask);
    };
    layer->listen({.ended = ended, .swallow = true});
    return layer;
}

std::string ui::autostring(std::string_view text, int perLine) {
    constexpr std::size_t kLongestUnbroken = 36;
    constexpr std::size_t kBytesPerCharacter = 3;
    if (text.size() <= kLongestUnbroken) return std::string(text);
    std::string broken;
    std::size_t onLine = 0;
    for (const char32_t character : decodeUtf8(text)) {
        const std::string bytes = encodeUtf8({&character, 1});
        // With 12 per line a line holds 36 bytes, so forty Latin letters break into 36 and 4. The
        // test on onLine keeps a character wider than the limit from leaving an empty first line.
        if (onLine > 0 && onLine + bytes.size() > kBytesPerCharacter * perLine) {
            broken += '\n';
            onLine = 0;
        }
        broken += bytes;
        onLine += bytes.size();
    }
    return broken;
}

std::vector<std::size_t> ui::getDivisionIndex(std::string_view text, std::string_view tag) {
    std::vector<std::size_t> places;
    for (auto at = text.find(tag); !tag.empty() && at != text.npos; at = text.find(tag, at + 1)) {
        places.insert(places.end(), {at + 1, at + tag.size()});
    }
    return places;
}

void ui::splitStr(RichText& target, std::string_view text, int size, Color normal, Color mark) {
    constexpr std::string_view kOpen = "<font>";
    constexpr std::string_view kClose = "</font>";
    const auto push = [&](std::string_view run, Color color) { target.push({std::string(run), color, size}); };
    // An occurrence gives two places, so equal sizes mean equal counts. When they differ the loop
    // is skipped and the text goes in whole, tags included, in the normal colour.
    const bool balanced = getDivisionIndex(text, kOpen).size() == getDivisionIndex(text, kClose).size();
    for (auto open = text.find(kOpen); balanced && open != text.npos; open = text.find(kOpen)) {
        const auto close = text.find(kClose, open);
        if (close == text.npos) break;
        push(text.substr(0, open), normal);
        push(text.substr(open + kOpen.size(), close - open - kOpen.size()), mark);
        text.remove_prefix(close + kClose.size());
    }
    push(text, normal);
}

std::unique_ptr<Node> display::newSpriteFill(const std::string& path, Size size) {
    auto node = std::make_unique<Node>();
    node->setSize(size);
    if (engine().assets().hasPicture(path)) node->add<Sprite>(path).anchored(anchor::bottomLeft).setSize(size);
    return node;
}

}  // namespace ms
