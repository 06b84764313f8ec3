# Which background a screenshot starts with (see pnm.awk): the first picture is the
# screenshot, the others the candidates, all sampled down alike. The frame adds sprites
# and text to its background and leaves the rest as it was, so the candidate that the
# most samples match exactly enough is the one. Prints its number, 1 for the first.

END {
  samples = width[1] * height[1] * 3
  for (n = 2; n <= images; ++n) {
    same = 0
    for (k = 0; k < samples; ++k) {
      d = pixel[base[1] + k] - pixel[base[n] + k]
      if (d <= 8 && d >= -8) ++same
    }
    if (n == 2 || same > best_same) { best = n - 1; best_same = same }
  }
  print best
}
