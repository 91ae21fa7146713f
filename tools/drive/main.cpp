#include "app/game.h"

int main() {
    Game game({});
    game.engine.RunFrame(1.0 / 60);
}
