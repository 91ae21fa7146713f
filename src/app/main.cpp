#include "app/game.h"

int main() {
    GameOptions options;
    options.engine.interactive = true;
    Game game(options);
    game.engine.RunInteractively();
    game.engine.Quit();
}
