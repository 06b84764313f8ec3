#pragma once

// The three question screens, each drawn and answered by clicks while game_state
// holds its state.
void run_pause_question();
void run_level_completed_screen();
void run_game_over_screen();
