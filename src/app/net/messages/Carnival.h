#pragma once

#include "app/net/messages/Records.h"

// The opening-days carnival. Whether it runs travels as `IsOpenCarnival`.

namespace ms::msg {

struct ReqCarnivalInfo {
    int day = 0;  ///< 0 for today.
    int index = 1;
    MS_MESSAGE(REQ_CARNIVAL_INFO, day, index)
};

struct CarnivalGroupInfo {
    int time = 0;  ///< Seconds left for the group's tasks to count.
    std::vector<CarnivalProgress> Carnivalinfos;

    bool operator==(const CarnivalGroupInfo&) const = default;
    MS_FIELDS(time, Carnivalinfos)
};

struct SendCarnivalInfo {
    int day = 0;
    /// Days that the carnival stays once its last day is over; 0 before.
    int surplusDay = 0;
    std::vector<CarnivalGroupInfo> infosList;  ///< One for each group of the day, in order.
    std::vector<std::string> codes;            ///< The claimed tasks, of every day.
    MS_MESSAGE(SEND_CARNIVAL_INFO, day, surplusDay, infosList, codes)
};

struct GetCarnivalReward {
    std::string code;
    MS_MESSAGE(GET_CARNIVAL_REWARD, code)
};

}  // namespace ms::msg
