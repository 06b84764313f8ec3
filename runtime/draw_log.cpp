/*
 * Holds the draw log that tests set, and appends to it only when it is set.
 */
#include "runtime/draw_log.h"
#include <utility>

std::vector<DrawCall>* draw_log = nullptr;

void log_call(DrawCall call) {
  if (draw_log) draw_log->push_back(std::move(call));
}
