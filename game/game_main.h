#pragma once

// The set-up, then the frame loop; never returns.
[[noreturn]] void game_main();
// Fonts, screen, tables, sprites, sounds, music, background and the title's ball, in
// the order the game loads them.
void set_up_game();
// The steps of one frame of play, in their fixed order.
void run_playing_block();
// The pointer read and the pause key of every frame.
void poll_pointer_and_pause();
// One pass of the frame loop: the play steps while playing, then in every state the
// pointer and the pause key, the screens, and the frame's show.
void run_frame();
