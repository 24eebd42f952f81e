#pragma once

#include <string>

namespace ms {

class MyApp;
struct User;
namespace msg {
struct SendCarnivalInfo;
}

/// Asks for today's carnival and enters it; the record keeps the day, with the count for the city's marker.
void openCarnival(MyApp& app);

/// "1天01时01分01秒", or without the days below a day and a second.
std::string carnivalClock(double seconds);

}  // namespace ms
