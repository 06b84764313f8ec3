#pragma once

// The player's ball touching other balls: bursts for points, or a new colour.
void check_player_hits();
