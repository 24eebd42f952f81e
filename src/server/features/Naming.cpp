// The player's name and picture.

#include <algorithm>

#include "app/db/GunRows.h"
#include "app/db/ShopRows.h"
#include "app/net/messages/Profile.h"
#include "engine/base/Text.h"
#include "server/Hooks.h"

namespace ms::server {
namespace {

/// In Latin letters; any other character counts as two.
constexpr int kLongestName = 16;

struct NamingState {
    static constexpr auto kName = "naming";

    bool renamed = false;
    MS_FIELDS(renamed)
};

int widthOf(const std::u32string& name) {
    int width = 0;
    for (const char32_t character : name) width += character < 0x80 ? 1 : 2;
    return width;
}

/// Characters that show nothing, or that turn the text around them: with them a name could pass for another, or
/// be blank.
bool isInvisible(char32_t character) {
    const auto within = [character](char32_t first, char32_t last) { return character >= first && character <= last; };
    return character == 0xad || character == 0x34f || character == 0x61c || character == 0x180e ||
           character == 0x3164 || character == 0xffa0 || character == 0xfeff || within(0x115f, 0x1160) ||
           within(0x17b4, 0x17b5) || within(0x600, 0x605) || within(0x200b, 0x200f) || within(0x2028, 0x202e) ||
           within(0x2060, 0x206f) || within(0xfe00, 0xfe0f) || within(0xfff0, 0xfffb) || within(0x1d173, 0x1d17a) ||
           within(0xe0000, 0xe0fff);
}

/// Private and unassigned code points show differently or not at all from one device to the next.
bool isUnshowable(char32_t character) {
    const bool privateUse = (character >= 0xe000 && character <= 0xf8ff) || character >= 0xf0000;
    const bool nonCharacter = (character & 0xfffe) == 0xfffe || (character >= 0xfdd0 && character <= 0xfdef);
    return privateUse || nonCharacter || character == kReplacementMark;
}

bool isSpace(char32_t character) {
    return character == U' ' || character == 0xa0 || character == 0x1680 ||
           (character >= 0x2000 && character <= 0x200a) || character == 0x202f || character == 0x205f ||
           character == 0x3000;
}

/// Names stand in announcements, where angle brackets are markup.
bool isAllowed(char32_t character) {
    const bool control = character < U' ' || (character >= 0x7f && character < 0xa0);
    return !control && !isInvisible(character) && !isUnshowable(character) && character != U'<' && character != U'>';
}

/// Without the spaces of any script at either end.
std::u32string trimmed(std::u32string name) {
    while (!name.empty() && isSpace(name.back())) name.pop_back();
    const auto first = std::ranges::find_if_not(name, isSpace);
    return {first, name.end()};
}

void tellPrice(Request& request, const msg::ReqIsFirstModifyname&) {
    request.reply(msg::IsFirstModifynameInfo{request.player().states.get<NamingState>().renamed ? 1 : 0});
}

void rename(Request& request, const msg::ReqModifyname& order) {
    const std::u32string characters = trimmed(decodeUtf8(order.newName));
    require(std::ranges::all_of(characters, isAllowed), "名称中含有不可用的字符");
    require(!characters.empty() && widthOf(characters) <= kLongestName, "名称不能超过8个中文字符");
    const std::string name = encodeUtf8(characters);
    // Keeping the name costs nothing, and leaves the free change for later.
    if (name == request.user().name) return;
    for (const Player* other : request.everyone()) require(other->user.name != name, "这个名称已经有人使用了");

    bool& renamed = request.state<NamingState>().renamed;
    if (renamed) request.pay(Reward::diamond(request.db().moneyData->modifyName));
    renamed = true;
    request.user().name = name;
}

void savePicture(Request& request, const msg::SavePlayerHeadPic& order) {
    const auto isChosen = [&](const db::GunRes& row) { return row.res == order.herocion; };
    require(std::ranges::any_of(request.db().gunsRes, isChosen), FailType::HERO_ID_NOT_FOUND);
    request.user().pic = order.herocion;
}

const Registration registration("naming", [](Hooks& hooks) {
    hooks.on(tellPrice);
    hooks.on(rename);
    hooks.on(savePicture);
});

}  // namespace
}  // namespace ms::server
