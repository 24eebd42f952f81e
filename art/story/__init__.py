"""Pictures that tell or teach: the opening titles and the battle tips."""
