"""The machinery of the art build. Tables need none of it: they import from `lib` and `kit`."""
