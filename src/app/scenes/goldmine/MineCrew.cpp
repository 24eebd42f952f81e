/*
 * Turns general indices into a sorted crew, and compares two crews regardless of order.
 */
#include "app/scenes/goldmine/MineCrew.h"

#include <algorithm>

namespace ms {

std::vector<Hero> crewOf(const User& user, const std::vector<int>& heroIndices) {
    std::vector<Hero> crew;
    for (const int index : heroIndices) {
        if (const Hero* hero = user.findHero(index)) crew.push_back(*hero);
    }
    // Stars outweigh levels: 5 stars at level 1 come before 4 stars at level 80. Full ties keep
    // the order of `heroIndices`.
    std::ranges::stable_sort(
        crew, [](const Hero& a, const Hero& b) { return a.star != b.star ? a.star > b.star : a.lv > b.lv; });
    return crew;
}

// Taken by value, so sorting leaves the caller's lists alone.
bool sameCrew(std::vector<int> a, std::vector<int> b) {
    std::ranges::sort(a);
    std::ranges::sort(b);
    return a == b;
}

}  // namespace ms
