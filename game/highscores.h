#pragma once

// The table of the five best scores and its file "Highscore.dat".
void load_highscores();
void save_highscores();
