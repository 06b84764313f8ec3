#include "runtime/draw_log.h"

std::vector<DrawCall>* draw_log = nullptr;
