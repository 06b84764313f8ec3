# The ink of one drawn word in an ink picture (see pnm.awk): the lit pixels of the area
# where the text layout puts the word's glyphs, columns left .. right - 1 and rows
# top .. bottom - 1. Prints "share x y pixels": the share of that ink strictly inside
# the click rectangle x1..x2, y1..y2, the middle of the ink (where a player clicks the
# word, to the nearest pixel) and how many pixels it has; "0 -1 -1 0" without ink.

END {
  ink = 0; inside = 0; sum_x = 0; sum_y = 0
  for (y = top; y < bottom; ++y)
    for (x = left; x < right; ++x) {
      if (x < 0 || x >= width[1] || y < 0 || y >= height[1]) continue
      if (pixel[base[1] + y * width[1] + x] < lit) continue
      ++ink; sum_x += x; sum_y += y
      if (x > x1 && x < x2 && y > y1 && y < y2) ++inside
    }
  if (ink == 0) { print 0, -1, -1, 0; exit }
  printf "%.3f %d %d %d\n", inside / ink, nearest(sum_x / ink), nearest(sum_y / ink), ink
}
