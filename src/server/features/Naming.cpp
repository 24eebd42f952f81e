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

void tellPrice(Request& request, const msg::ReqIsFirstModifyname&) {
    request.reply(msg::IsFirstModifynameInfo{request.player().states.get<NamingState>().renamed ? 1 : 0});
}

void rename(Request& request, const msg::ReqModifyname& order) {
    const std::u32string characters = trimmedName(decodeUtf8(order.newName));
    // Blank once trimmed is no name either: the client only trims the spaces that it knows.
    require(!characters.empty() && isShowableName(characters), "名称中含有不可用的字符");
    require(widthOf(characters) <= kLongestName, "名称不能超过8个中文字符");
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
