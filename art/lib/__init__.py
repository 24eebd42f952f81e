"""What tables are written with: the palette, SVG helpers, and the recipes for each kind of resource."""
