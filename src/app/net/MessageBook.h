#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/net/MsgID.h"

// The message book is the sum of the structs in messages/. A struct is its own schema: the field list gives the
// order on the wire and each member's type gives its form (docs/protocol.md has the table).
//
//     struct MineWorker {
//         int heroIndex = 0;
//         MS_FIELDS(heroIndex)
//     };
//
//     struct MineInfo {
//         int produce = 0;
//         std::vector<MineWorker> workers;
//         MS_MESSAGE(REQ_GOLD_HOLE_RESULT, produce, workers)
//     };

/// Lists all members of a record, so that the codecs and the server's store can walk them.
/// A member that is missing from the list is a compile error.
#define MS_FIELDS(...)                                            \
    static constexpr std::string_view kFieldNames = #__VA_ARGS__; \
    void visitFields(auto&& visitor_) {                           \
        visitor_(__VA_ARGS__);                                    \
    }                                                             \
    void visitFields(auto&& visitor_) const {                     \
        visitor_(__VA_ARGS__);                                    \
    }                                                             \
    __VA_OPT__(void everyMemberMustBeListed() const { [[maybe_unused]] const auto& [__VA_ARGS__] = *this; })

/// Makes a struct the message of an identifier. The two directions of one identifier may have a struct each.
#define MS_MESSAGE(identifier, ...)                             \
    static constexpr ::ms::MsgID kId = ::ms::MsgID::identifier; \
    MS_FIELDS(__VA_ARGS__)

namespace ms {

template <class T>
concept Record = requires {
    T::kFieldNames;
};

template <class T>
concept MessageRecord = Record<T> && requires {
    T::kId;
};

/// A text whose length takes one byte instead of two.
struct ShortText {
    std::string text;
};

/// A text that ends with a zero byte instead of starting with its length.
struct TerminatedText {
    std::string text;
};

/// A declared field that takes no bytes.
template <class T>
struct Unsent {
    T value{};
};

}  // namespace ms
