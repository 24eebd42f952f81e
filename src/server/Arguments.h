#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace ms::server {

/// The words of an administrator command, taken one by one. A missing or unfit word refuses with the usage.
class Arguments {
public:
    static constexpr int kLargest = 1'000'000'000;

    explicit Arguments(std::string_view line);

    void setUsage(std::string usage) { usage_ = std::move(usage); }

    bool empty() const { return words_.empty(); }
    std::string word();
    int number(int low = 0, int high = kLargest);
    /// As `number`, for a last word that may be left out.
    int numberOr(int absent, int low = 0, int high = kLargest) { return empty() ? absent : number(low, high); }
    /// All remaining words, joined by spaces.
    std::string rest();

    [[noreturn]] void refuseWithUsage() const;

private:
    std::deque<std::string> words_;
    std::string usage_;
};

}  // namespace ms::server
