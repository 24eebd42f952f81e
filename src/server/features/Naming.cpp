// The player's name and picture.

#include <algorithm>

#include "app/db/GunRows.h"
#include "app/db/ShopRows.h"
#include "app/net/messages/Profile.h"
#include "engine/base/Text.h"
#include "server/Hooks.h"
#include "server/features/NameCharacters.h"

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

/// Private and unassigned code points show differently or not at all from one device to the next.
bool isUnshowable(char32_t character) {
    const bool privateUse = (character >= 0xe000 && character <= 0xf8ff) || character >= 0xf0000;
    const bool nonCharacter = (character & 0xfffe) == 0xfffe || (character >= 0xfdd0 && character <= 0xfdef);
    const bool unassignedSpecial = character >= 0xfff0 && character <= 0xfff8;
    // Text that was not valid UTF-8 (overlong, a surrogate, a cut sequence) decodes to the replacement mark.
    return privateUse || nonCharacter || unassignedSpecial || character == kReplacementMark;
}

bool isSpace(char32_t character) {
    return character == U' ' || character == 0xa0 || character == 0x1680 ||
           (character >= 0x2000 && character <= 0x200a) || character == 0x202f || character == 0x205f ||
           character == 0x3000;
}

/// Names stand in announcements, where angle brackets are markup.
bool isAllowed(char32_t character) {
    const bool control = character < U' ' || (character >= 0x7f && character < 0xa0);
    return !control && !isHiddenCharacter(character) && !isUnshowable(character) && character != U'<' &&
           character != U'>';
}

/// A combining mark draws on the character before it: at the start, or on a space, it stands alone.
bool hasBaseForEachMark(const std::u32string& name) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (isCombiningMark(name[i]) && (i == 0 || isSpace(name[i - 1]))) return false;
    }
    return true;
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
    require(std::ranges::all_of(characters, isAllowed) && hasBaseForEachMark(characters), "名称中含有不可用的字符");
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
