# Renders assets/sounds.
