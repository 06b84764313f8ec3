# Reads the plain PGM or PPM files named on the command line, in any line layout. Image n
# (counting from 1) is width[n] x height[n] pixels; its samples start at pixel[base[n]],
# row by row, one per pixel in a PGM and three (red, green, blue) in a PPM. Comments are
# not expected: ImageMagick writes none.

FNR == 1 { ++images; field = 0; base[images] = stored }

{
  for (i = 1; i <= NF; ++i) {
    ++field
    if (field >= 5) pixel[stored++] = $i + 0
    else if (field == 2) width[images] = $i + 0
    else if (field == 3) height[images] = $i + 0
  }
}

# The whole number nearest to v, halves away from zero.
function nearest(v) { return v < 0 ? -int(-v + 0.5) : int(v + 0.5) }
