# Picks where to drag the player's ball so that its shot runs free, as a player aims past
# the other balls: of sixteen directions, the one whose lane ahead of the ball holds the
# least ink (see pnm.awk), among those that stay clear of the walls. A ball shot into a
# neighbour is pushed back by it and hardly moves.
# Variables: x, y (the ball's centre), drag (the drag's length, |dx| + |dy|), reach (how far
# the shot runs). Prints the drag "dx dy".

function ink(px, py) {
  px = int(px); py = int(py)
  if (px < 0 || px >= width[1] || py < 0 || py >= height[1]) return 255
  return pixel[base[1] + py * width[1] + px]
}

END {
  pi = atan2(0, -1)
  margin = 20
  best = -1
  for (a = 0; a < 16; ++a) {
    dx = cos(2 * pi * a / 16); dy = sin(2 * pi * a / 16)
    end_x = x + dx * reach; end_y = y + dy * reach
    if (end_x < margin || end_x > width[1] - margin || end_y < margin || end_y > height[1] - margin) continue
    # The lane is a ball wide; it starts past the ball's own aura.
    lane = 0
    for (d = 24; d <= reach + 16; d += 2)
      for (side = -8; side <= 8; side += 4)
        lane += ink(x + dx * d - dy * side, y + dy * d + dx * side)
    if (best < 0 || lane < best) { best = lane; best_dx = dx; best_dy = dy }
  }
  if (best < 0) exit 1
  scale = drag / ((best_dx < 0 ? -best_dx : best_dx) + (best_dy < 0 ? -best_dy : best_dy))
  printf "%d %d\n", nearest(best_dx * scale), nearest(best_dy * scale)
}
