#pragma once

namespace ms {

class MyApp;
struct Hero;

/// The card that a tap on a general of the roster opens: his portrait, stars, level and main values.
void showHeroBagCard(MyApp& app, const Hero& hero);

}  // namespace ms
