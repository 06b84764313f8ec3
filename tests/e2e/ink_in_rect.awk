# How much of a click rectangle a drawn word covers, in an ink picture (see pnm.awk):
# the lit share of the pixels strictly inside x1..x2, y1..y2, and the middle of the lit
# ones (a point on the word where a player would click). Prints "share x y".

END {
  inside = 0; lit_count = 0; sum_x = 0; sum_y = 0
  for (y = y1 + 1; y < y2; ++y)
    for (x = x1 + 1; x < x2; ++x) {
      ++inside
      if (pixel[base[1] + y * width[1] + x] < lit) continue
      ++lit_count; sum_x += x; sum_y += y
    }
  if (lit_count == 0) { print 0, int((x1 + x2) / 2), int((y1 + y2) / 2); exit }
  printf "%.3f %d %d\n", lit_count / inside, int(sum_x / lit_count + 0.5), int(sum_y / lit_count + 0.5)
}
