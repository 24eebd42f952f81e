/*
 * Shows numbers as rows of digit sprites, in three forms. `DigitStrip` overlaps its pictures,
 * `NumberLabel` sets them in equal cells, and `DigitPair` lays out a fixed "a/b" once in its
 * constructor. The first two drop their sprites and build new ones when the value changes, and do
 * nothing when it is the same.
 */
#include "app/common/Digits.h"

#include <algorithm>
#include <map>

#include "engine/base/Text.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

/// Neighbours share their outlines.
constexpr double kOverlap = 6;

// Characters outside the table, such as digits and "x", are their own picture name.
std::string pictureName(char character) {
    static const std::map<char, std::string> kSymbols = {
        {'+', "plus"}, {'-', "minus"}, {'.', "dot"}, {',', "comma"}, {'/', "slash"}, {':', "colon"}, {'%', "percent"}};
    const auto symbol = kSymbols.find(character);
    return symbol == kSymbols.end() ? std::string(1, character) : symbol->second;
}

}  // namespace

DigitStrip::DigitStrip(Digits digits) : overlap_(kOverlap) {
    // Indexed by the enum's value, so the order must follow `Digits`.
    constexpr const char* kNames[] = {"gold", "white", "red", "jade"};
    folder_ = std::string("data/kit/digits/") + kNames[static_cast<int>(digits)] + "/";
    setAnchor(anchor::center);
}

DigitStrip::DigitStrip(std::string folder, double overlap, std::map<char, std::string> symbols)
    : folder_(std::move(folder)), overlap_(overlap), symbols_(std::move(symbols)) {
    setAnchor(anchor::center);
}

DigitStrip& DigitStrip::show(double number) {
    return show(numberText(number));
}

DigitStrip& DigitStrip::show(const std::string& text) {
    if (text == text_) return *this;
    text_ = text;
    removeChildren();
    // Starting at the overlap puts the first picture at 0. With pictures 30 wide and an overlap of
    // 6, three digits stand at 0, 24 and 48, and the strip is 78 wide.
    Size extent{overlap_, 0};
    for (const char character : text) {
        const auto own = symbols_.find(character);
        // A picture from `symbols_` is a whole path; the folder and ".png" are added only to the
        // others.
        const Sprite& digit =
            add<Sprite>(own == symbols_.end() ? folder_ + pictureName(character) + ".png" : own->second)
                .anchored(anchor::bottomLeft)
                .at(extent.width - overlap_, 0);
        extent = {digit.x() + digit.width(), digit.height()};
    }
    setSize(extent);
    return *this;
}

// `pictureOf` reads `fmt_`, so `fmt_` has to stay declared before `cell_`.
NumberLabel::NumberLabel(std::uint64_t number, std::string format, std::optional<Size> cell)
    : fmt_(std::move(format)), cell_(cell ? *cell : Sprite(pictureOf('0')).size()) {
    setNumber(number);
}

void NumberLabel::setNumber(std::uint64_t number) {
    // `num_` is empty until the first call, so even a 0 from the constructor gets drawn.
    if (num_ == number) return;
    num_ = number;
    removeChildren();
    double x = 0;
    for (const char digit : std::to_string(number)) {
        add<Sprite>(pictureOf(digit)).at(cell_.center() + Vec2{x, 0});
        x += cell_.width;
    }
    sized(x, cell_.height);
}

std::string NumberLabel::pictureOf(char digit) const {
    std::string path = fmt_;
    // Replaces the first "%d" only; a format without one gives the same picture for every digit.
    if (const auto at = path.find("%d"); at != path.npos) path.replace(at, 2, 1, digit);
    return path;
}

DigitPair::DigitPair(std::int64_t held, std::int64_t limit, std::optional<double> pitch)
    : text_(std::to_string(held) + "/" + std::to_string(limit)) {
    setAnchor(anchor::center);
    double x = 0;
    double height = 0;
    for (const char character : text_) {
        // A slash cannot be part of a file name, so its picture has a name of its own.
        const std::string name = character == '/' ? "bias" : std::string(1, character);
        Sprite& sprite = add<Sprite>("data/common/motherPartLv/" + name + ".png");
        const double step = pitch.value_or(sprite.width());
        sprite.anchored(anchor::bottom).at(x + step / 2, 0);
        x += step;
        height = std::max(height, sprite.height());
    }
    sized(x, height);
}

}  // namespace ms
