// Binds a sequence's tracks to the scene's services: each track that drives a kind of object gets the
// one of that kind that the injection container holds. For tools and tests that play a sequence
// outside the scene that made it; the game binds its finishing moves by the tokens on their tracks.
#pragma once

class Container;
class TimelineDirector;

// A track whose kind the container does not hold is logged and left as it was; the others still bind.
void ResolveBindings(TimelineDirector& director, const Container& container);
