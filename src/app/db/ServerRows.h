#pragma once

#include <map>
#include <string>
#include <vector>

namespace ms::db {

/// What only the server needs to serve what the tables list: the tables are the client's, and leave these out.
struct ServerTerms {
    /// By card type: the days that a purchase pays.
    std::map<int, int> cardDays;
    /// By table name: the price of each slot of a stocked page whose slots give none.
    std::map<std::string, std::vector<int>> shelfPrices;
    /// By event row id: the purchases of a limited buy that a day offers.
    std::map<int, int> dayLimits;
    /// By story mission id: the mission that must be claimed before it is handed out.
    std::map<int, int> storyAfter;
};

}  // namespace ms::db
