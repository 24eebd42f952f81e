#pragma once

#include <optional>
#include <string>

/// The device's network state. Only Android can tell; elsewhere every network counts as up.
namespace ms::network {

bool isWifi();
bool isMobile();
bool isNetWork();
std::optional<std::string> getHostIPAddr();

}  // namespace ms::network
