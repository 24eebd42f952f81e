#pragma once

#include <string>

namespace ms {

class MyApp;
struct User;
namespace msg {
struct SendCarnivalInfo;
}

/// Asks for today's carnival, keeps it in the record with the count for the city's marker, and enters the carnival.
void openCarnival(MyApp& app);

/// Keeps a day that the server has sent under its number, with the claimed tasks; the other days stay.
void storeCarnivalDay(User& user, const msg::SendCarnivalInfo& info);

/// "1天01时01分01秒", or without the days below a day and a second.
std::string carnivalClock(double seconds);

}  // namespace ms
