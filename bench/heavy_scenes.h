#pragma once

// The heavy scenes in which the frame's work is measured, built on the game's own
// procedures with the headless device.

// The game's own set-up, with the source tree's asset folder as the working folder so
// that the names the game loads during play resolve too.
void load_game_for_bench();

// Play with `balls` balls moving and pushing, about `sparks` live sparks (as many as the
// handheld's spark_limit lets live, if fewer) and a few floating numbers of each kind.
void start_play_scene(int balls, int sparks);
// Puts back what the last frame used up, so that every frame meets the same load: balls
// burst, balls at rest, faded sparks and numbers, the level time.
void keep_play_scene_heavy();

// The score screen of a new highscore, with its fireworks running.
void start_score_screen_scene();

// Clears what the headless device records of every sound, which would grow for ever.
void forget_played_sounds();

// Live sparks, in both arrays together.
int live_sparks();
