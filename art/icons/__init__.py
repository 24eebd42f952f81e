"""Icons of things: currencies, equipment, materials, talents and features."""
