#pragma once

// Fireworks and the title; any press starts a new game.
void run_title_screen();
