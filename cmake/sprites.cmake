# Rasterises assets/sprites.
