#pragma once
#include "runtime/number.h"

// The build profile: the tuning that differs between the handheld build and the
// desktop build. Everything else is the same in both.
#ifdef ORBELQUIST_HANDHELD
inline constexpr bool handheld_build = true;
inline constexpr Number frames_per_second = 30;
inline constexpr Number level_frames = 1800;
inline constexpr Number shot_speed_factor = 0.125;
inline constexpr Number shot_speed_cap = 18;
inline constexpr double friction = 0.1;  // subtracted in double precision
inline constexpr Number trail_divisor = 5;
inline constexpr int hit_spark_count = 16;
inline constexpr Number hit_spark_fade = 0.08;
inline constexpr int burst_spark_count = 26;
inline constexpr Number burst_spark_speed_offset = 0.5;
inline constexpr Number burst_spark_fade = 0.04;
#else
inline constexpr bool handheld_build = false;
inline constexpr Number frames_per_second = 50;
inline constexpr Number level_frames = 3000;
inline constexpr Number shot_speed_factor = 0.075;
inline constexpr Number shot_speed_cap = 10;
inline constexpr double friction = 0.05;  // subtracted in double precision
inline constexpr Number trail_divisor = 3;
inline constexpr int hit_spark_count = 31;
inline constexpr Number hit_spark_fade = 0.05;
inline constexpr int burst_spark_count = 41;
inline constexpr Number burst_spark_speed_offset = 0.25;
inline constexpr Number burst_spark_fade = 0.025;
#endif
