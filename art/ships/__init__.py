"""The mothership: hull, stations and skills, in three skins."""
