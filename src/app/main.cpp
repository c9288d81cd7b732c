// qel: the game's program. Plays a game in a window or headless, checks content, lists types.
#include "app/application.h"

int main(int argc, char** argv) { return app::Run(argc, argv); }
