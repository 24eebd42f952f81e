#pragma once

#include <array>

// The game numbers the same few things in several ways. Each numbering is a type of its own, so that they cannot mix.

namespace ms {

/// A place of the lineup, where a general sits.
enum class Seat { mainGeneral = 1, machineGun, missile, control, repair };

/// The seat that a general favours, as the general tables number it.
enum class SeatKind { control = 1, missile, machineGun, repair, mainGeneral };

/// A position on the mothership: the index of its lock list, the server's part id and the remould part number.
enum class Station { mainGeneral = 1, machineGun, missile, control, repair, hull, sparta };

/// An upgradable unit, as the mothership screens number it.
enum class PartKind { hull = 1, machineGun, repair, control, missile, sparta };

inline constexpr std::array kSeats{Seat::mainGeneral, Seat::machineGun, Seat::missile, Seat::control, Seat::repair};
inline constexpr std::array kStations{Station::mainGeneral, Station::machineGun, Station::missile, Station::control,
                                      Station::repair,      Station::hull,       Station::sparta};
inline constexpr std::array kPartKinds{PartKind::hull,    PartKind::machineGun, PartKind::repair,
                                       PartKind::control, PartKind::missile,    PartKind::sparta};

/// The seat kind whose bonus a seat takes.
constexpr SeatKind seatKindOf(Seat seat) {
    constexpr std::array kKinds{SeatKind::mainGeneral, SeatKind::machineGun, SeatKind::missile, SeatKind::control,
                                SeatKind::repair};
    return kKinds.at(static_cast<int>(seat) - 1);
}

constexpr Station stationOf(Seat seat) {
    return static_cast<Station>(seat);
}

constexpr Station stationOf(PartKind kind) {
    constexpr std::array kPositions{Station::hull,    Station::machineGun, Station::repair,
                                    Station::control, Station::missile,    Station::sparta};
    return kPositions.at(static_cast<int>(kind) - 1);
}

}  // namespace ms
