#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ms {

/// The day that the sign-in shows, read from the server's text "MM/DD/YY".
struct SignDate {
    int month = 0;
    int day = 0;

    /// Absent unless the text holds a month and a day that a calendar has.
    static std::optional<SignDate> read(std::string_view text);
    /// The device's own date, in the same form, for when the server has not told.
    static std::string localText(double seconds);
};

/// Amounts above a thousand in thousands: 1500 is "1.5k", 20000 "20k".
std::string shortAmount(int amount);

}  // namespace ms
