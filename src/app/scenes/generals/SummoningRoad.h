#pragma once

#include <functional>
#include <string>

#include "app/common/Panel.h"

namespace ms {

class Message;
class MyApp;

/// Asks for the summoning chests behind the draws' gate, offering to open it for diamonds. The screen that is
/// running when the answer comes goes on to the draws (`enterSummoning`). Only some ways there ring the shop's bell.
enum class SummonBell { silent, rung };
void askForSummoning(MyApp& app, SummonBell bell = SummonBell::silent);
/// What a generals' screen does with `EQUIP_EXTRACT`: the draws.
bool enterSummoning(MyApp& app, const Message& message);

/// "将令不足": one way to the draws, and one to where the tokens of `tokenCode` drop and how they are made.
void showTokenShortage(MyApp& app, const std::string& tokenCode);
/// A text whose only button leads to the draws, dimmed as the caller's screen asks.
void offerSummoning(MyApp& app, const std::string& text, int size = 28, const ModalOptions& layer = {},
                    SummonBell bell = SummonBell::silent);

}  // namespace ms
