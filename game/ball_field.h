#pragma once

// The ball field in play: grab, shoot, push, draw, move.
void grab_player_ball();
void shoot_player_ball();
void collide_balls();
void draw_balls();
void draw_ball_trails();
void move_balls();
