"""What the generals and the ship fire, and the effects around them."""
