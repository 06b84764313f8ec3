# Finds the player's ball in an ink picture (what a frame adds to its background, see
# pnm.awk). Every ball is a bright disc, but only the player's ball has the soft aura
# around it: on rings just outside the disc its ink stays high all the way round, where
# another ball's rings are dark. A neighbouring ball lights a few points of a ring, so
# the rings' median counts, not their mean. Against a wall or in a corner part of the
# rings lies off the screen and is left out; that favours centres too near the wall, so
# the centre found is then moved to the middle of the bright blob around it.
# Prints "x y ring" for the centre with the brightest rings, or nothing without a ball.
# disc_ink: the least ink of a pixel on a ball or in the bright middle of the aura.

function median(values, count,    i, j, swap) {
  for (i = 2; i <= count; ++i)
    for (j = i; j > 1 && values[j - 1] > values[j]; --j) {
      swap = values[j]; values[j] = values[j - 1]; values[j - 1] = swap
    }
  return count % 2 ? values[(count + 1) / 2] : (values[count / 2] + values[count / 2 + 1]) / 2
}

function ink(x, y) { return pixel[base[1] + y * width[1] + x] }

function ring_median(cx, cy,    k, x, y, count, values) {
  count = 0
  for (k = 1; k <= points; ++k) {
    x = cx + ring_dx[k]; y = cy + ring_dy[k]
    if (x >= 0 && x < width[1] && y >= 0 && y < height[1]) values[++count] = ink(x, y)
  }
  # A corner leaves a little under half of the rings on the screen.
  return count < points * 0.4 ? 0 : median(values, count)
}

# Moves (blob_x, blob_y) to the middle of the bright pixels near it, a few times over.
function centre_blob(    step, x, y, sum_x, sum_y, count) {
  for (step = 0; step < 4; ++step) {
    sum_x = 0; sum_y = 0; count = 0
    for (y = blob_y - 14; y <= blob_y + 14; ++y)
      for (x = blob_x - 14; x <= blob_x + 14; ++x) {
        if (x < 0 || x >= width[1] || y < 0 || y >= height[1]) continue
        if ((x - blob_x) ^ 2 + (y - blob_y) ^ 2 > 14 ^ 2 || ink(x, y) < disc_ink) continue
        sum_x += x; sum_y += y; ++count
      }
    if (count == 0) return
    blob_x = nearest(sum_x / count); blob_y = nearest(sum_y / count)
  }
}

BEGIN {
  pi = atan2(0, -1)
  # The disc's radius is 8 and the aura's 22: two rings in between.
  for (r = 12; r <= 17; r += 5)
    for (a = 0; a < 16; ++a) {
      ++points
      ring_dx[points] = nearest(r * cos(2 * pi * a / 16))
      ring_dy[points] = nearest(r * sin(2 * pi * a / 16))
    }
}

END {
  best = 0
  # Every other pixel of every other row is near enough: the grab square is 32 wide.
  for (y = 0; y < height[1]; y += 2)
    for (x = 0; x < width[1]; x += 2) {
      if (ink(x, y) < disc_ink) continue
      score = ring_median(x, y)
      if (score > best) { best = score; sum_x = 0; sum_y = 0; ties = 0 }
      if (score == best) { sum_x += x; sum_y += y; ++ties }
    }
  if (best == 0) exit
  # Where several centres tie, the ball's centre is the middle of them.
  blob_x = nearest(sum_x / ties); blob_y = nearest(sum_y / ties)
  centre_blob()
  printf "%d %d %d\n", blob_x, blob_y, best
}
