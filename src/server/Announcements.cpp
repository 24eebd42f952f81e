/*
 * Packs the parameters into a JSON object under param1, param2 and so on, and sends its text to
 * everyone with the kind's number.
 */
#include "server/Announcements.h"

#include <nlohmann/json.hpp>

#include "app/net/messages/HubState.h"
#include "server/Request.h"

namespace ms::server {

void announce(Request& request, Announcement kind, const std::vector<std::string>& params, int priority, int times) {
    auto object = nlohmann::json::object();
    for (std::size_t i = 0; i < params.size(); ++i) object["param" + std::to_string(i + 1)] = params[i];
    // Invalid UTF-8 becomes a replacement character instead of making the dump throw.
    const std::string text = object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    request.sendToAll(msg::RollingNoticeInfo{{{text, static_cast<int>(kind), priority, times}}});
}

}  // namespace ms::server
