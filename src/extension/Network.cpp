/*
 * Asks the Android side about the connection through the host's bridge, reading a failed call as
 * false or as no address.
 */
#include "extension/Network.h"

#include "engine/Engine.h"
#include "engine/platform/Host.h"

namespace ms::network {
namespace {

bool askHost(const std::string& method) {
    Host& host = engine().host();
    // Elsewhere no call is made, and `isWifi` and `isMobile` are both true.
    if (host.platform() != Platform::android) return true;
    // The signature is JNI's for no arguments and a boolean result.
    const BridgeAnswer answer = host.callAndroid(method, "()Z", {});
    return answer.ok() && answer.flag;
}

}  // namespace

bool isWifi() {
    return askHost("IsWifi");
}

bool isMobile() {
    return askHost("IsMobile");
}

bool isNetWork() {
    return isMobile() || isWifi();
}

std::optional<std::string> getHostIPAddr() {
    Host& host = engine().host();
    if (host.platform() != Platform::android) return std::nullopt;
    const BridgeAnswer answer = host.callAndroid("getHostIP", "()Ljava/lang/String;", {});
    return answer.ok() ? std::optional(answer.text) : std::nullopt;
}

}  // namespace ms::network
