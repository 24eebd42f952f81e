"""The pictures before the game proper: logo, login and loading."""
