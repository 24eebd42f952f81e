#pragma once

#include "engine/scene/Node.h"

namespace ms {

/// A player's level as the arena and the expedition draw it: the "lv" picture and a picture per digit, all at 0.7,
/// the first digit 33 px after the start and each next one its forerunner's width less 8 further on. The node starts
/// at its left end and is as high as a digit.
class LevelDigits final : public NodeOf<LevelDigits> {
public:
    explicit LevelDigits(int level);
    std::string shownText() const override { return text_; }

private:
    std::string text_;
};

}  // namespace ms
