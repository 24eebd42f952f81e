#include <gtest/gtest.h>
#include "support/Content.h"
namespace ms {
TEST(Catalog, Loads) {
    EXPECT_FALSE(testDatabase().guns.empty());
}
}  // namespace ms
