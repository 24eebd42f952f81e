#pragma once

#include "app/net/MessageBook.h"

// The player's name and picture. A change comes back in PLAYER_INFO.

namespace ms::msg {

struct ReqIsFirstModifyname {
    MS_MESSAGE(REQ_IS_FiRST_MODIFYNAME)
};

struct IsFirstModifynameInfo {
    int isFirst = 0;  ///< 0 while the next change of name is free.
    MS_MESSAGE(IS_FiRST_MODIFYNAME_INFO, isFirst)
};

struct ReqModifyname {
    std::string newName;
    MS_MESSAGE(REQ_MODIFYNAME, newName)
};

struct SavePlayerHeadPic {
    std::string herocion;  ///< A portrait's name.
    MS_MESSAGE(SAVE_PLAYER_HEAD_PIC, herocion)
};

}  // namespace ms::msg
