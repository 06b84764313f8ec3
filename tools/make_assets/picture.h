#pragma once
#include <cstdint>
#include <vector>

// A colour with channels in 0..1 while it is being worked out.
struct Colour {
  double r = 0;
  double g = 0;
  double b = 0;
};

inline Colour operator+(Colour a, Colour b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Colour operator*(Colour a, double k) { return {a.r * k, a.g * k, a.b * k}; }
inline Colour mix(Colour a, Colour b, double t) { return a * (1 - t) + b * t; }

// One pixel as it is stored in the files.
struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  bool operator==(const Rgb&) const = default;
};

// Clamped to 0..1 and rounded to the nearest byte.
Rgb to_rgb(Colour c);

// The colour every sprite is keyed with: these pixels are not drawn.
inline constexpr Rgb sprite_key{255, 0, 128};

struct Picture {
  int width;
  int height;
  std::vector<Rgb> pixels;  // row by row, top row first

  Picture(int w, int h, Rgb fill = {}) : width(w), height(h), pixels(static_cast<std::size_t>(w * h), fill) {}
  Rgb& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
  const Rgb& at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};
