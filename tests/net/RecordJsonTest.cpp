/*
 * Writes a record with one struct and reads it with another whose fields were reordered, added,
 * removed or retyped, as happens to stored data when a struct changes.
 */
#include "app/net/RecordJson.h"

#include <gtest/gtest.h>

namespace ms {
namespace {

struct Older {
    int dropped = 0;
    std::string name;
    std::map<int, std::vector<bool>> marks;
    std::set<std::string> tags;
    std::optional<double> share;
    std::string retyped;
    MS_FIELDS(dropped, name, marks, tags, share, retyped)
};

struct Newer {
    int added = 7;
    std::optional<double> share;
    std::set<std::string> tags;
    std::map<int, std::array<bool, 3>> marks;
    std::string name;
    int retyped = 8;
    MS_FIELDS(added, share, tags, marks, name, retyped)
};

TEST(RecordJson, AStoredRecordOutlivesChangesToItsStruct) {
    const std::string stored = toJson(Older{1, "关\"羽\xFF", {{-2, {true}}}, {"a"}, 0.1, "x"});
    // Fields match by name. The text "x" does not fit an int, so retyped keeps 8; one mark is
    // padded with false to three, and the invalid byte becomes a replacement character.
    EXPECT_EQ(toJson(fromJson<Newer>(stored).value()),
              R"({"added":7,"share":0.1,"tags":["a"],"marks":{"-2":[true,false,false]},"name":"关\"羽�","retyped":8})");
    EXPECT_FALSE(fromJson<Newer>(stored.substr(1)));
    EXPECT_EQ(fromJson<Newer>(R"({"share":"0.1"})").value().share, std::nullopt);
}

}  // namespace
}  // namespace ms
