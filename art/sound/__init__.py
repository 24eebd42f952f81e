"""Music and effects, synthesised from small scores."""
