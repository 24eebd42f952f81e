/*
 * Splits a command line into a queue of words that each read consumes from the front, refusing
 * when none is left.
 */
#include "server/Arguments.h"

#include <cmath>

#include "engine/base/Text.h"
#include "server/Refusal.h"

namespace ms::server {

Arguments::Arguments(std::string_view line) {
    for (std::string& word : split(line, ' ')) {
        // Repeated spaces yield empty pieces, which are dropped.
        if (!word.empty()) words_.push_back(std::move(word));
    }
}

std::string Arguments::word() {
    if (empty()) refuseWithUsage();
    std::string first = std::move(words_.front());
    words_.pop_front();
    return first;
}

int Arguments::number(int low, int high) {
    const std::optional<double> value = parseNumber(word());
    // Refuses 2.5 as well as text; the range check also keeps the cast defined.
    if (!value || *value < low || *value > high || *value != std::trunc(*value)) refuseWithUsage();
    return static_cast<int>(*value);
}

// Needs at least one word.
std::string Arguments::rest() {
    std::string text = word();
    while (!empty()) {
        text += ' ' + word();
    }
    return text;
}

void Arguments::refuseWithUsage() const {
    refuse("usage: " + usage_);
}

}  // namespace ms::server
