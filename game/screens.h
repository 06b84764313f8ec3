#pragma once

// The screen machine: draws and answers the screen of game_state, once per frame.
void run_screens();
