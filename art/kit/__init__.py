"""The interface kit: recipes that every screen draws with, and the pictures that screens share."""
