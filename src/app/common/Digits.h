#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/Node.h"

namespace ms {

enum class Digits { gold, white, red, jade };

/// A number in the kit's digit pictures, about 44 high and anchored at its centre.
class DigitStrip : public NodeOf<DigitStrip> {
public:
    explicit DigitStrip(Digits digits = Digits::gold);
    /// Pictures of another set, in `folder`, overlapping by `overlap`; `symbols` names pictures of its own for some
    /// characters.
    DigitStrip(std::string folder, double overlap, std::map<char, std::string> symbols = {});

    DigitStrip& show(double number);
    /// Digits and any of + - . , / : % x.
    DigitStrip& show(const std::string& text);
    std::string shownText() const override { return text_; }

private:
    std::string folder_;
    double overlap_;
    std::map<char, std::string> symbols_;
    std::string text_;
};

/// A whole number that is not negative, in equal cells with a picture for each digit.
class NumberLabel : public NodeOf<NumberLabel> {
public:
    /// "%d" in the format stands for the digit. The cell defaults to the size of the picture of 0.
    explicit NumberLabel(std::uint64_t number, std::string format = "%d.png", std::optional<Size> cell = {});

    void setNumber(std::uint64_t number);
    std::string shownText() const override { return std::to_string(*num_); }

private:
    std::string pictureOf(char digit) const;

    std::string fmt_;
    Size cell_;
    std::optional<std::uint64_t> num_;
};

/// "a/b" in the small part-level digit pictures, side by side and anchored at its centre: what is held over what
/// fits or is needed. Without a `pitch` each picture takes its own width; with one, every character is centred in a
/// cell that wide.
class DigitPair : public NodeOf<DigitPair> {
public:
    DigitPair(std::int64_t held, std::int64_t limit, std::optional<double> pitch = {});

    std::string shownText() const override { return text_; }

private:
    std::string text_;
};

}  // namespace ms
