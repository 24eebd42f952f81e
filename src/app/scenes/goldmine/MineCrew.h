#pragma once

#include <vector>

#include "app/user/User.h"

namespace ms {

/// The generals of a mine crew by their index, most stars and then most levels first; those the player no longer
/// owns are left out.
std::vector<Hero> crewOf(const User& user, const std::vector<int>& heroIndices);
/// The same generals, whatever their order: the test that spares a dispatch which changes nothing.
bool sameCrew(std::vector<int> a, std::vector<int> b);

}  // namespace ms
