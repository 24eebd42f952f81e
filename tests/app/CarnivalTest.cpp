#include <gtest/gtest.h>

#include "app/scenes/carnival/CarnivalEntry.h"

namespace ms {
namespace {

TEST(CarnivalClock, DaysShowOnlyBeyondADay) {
    const std::pair<double, const char*> cases[] = {
        {90061, "1天01时01分01秒"}, {86400, "24时00分00秒"}, {59.9, "00时00分59秒"}, {-3, "00时00分00秒"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(carnivalClock(seconds), text) << seconds;
}

}  // namespace
}  // namespace ms
