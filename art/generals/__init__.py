"""The generals: pieces, the roster that combines them, and everything drawn from it."""
