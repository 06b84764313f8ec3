#pragma once

// The final score, and on a new highscore the name entry; "OK" stores it.
void run_score_entry_screen();
void update_name_letters();
