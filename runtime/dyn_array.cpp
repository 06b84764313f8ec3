/*
 * Non-template entry points that build number and string arrays through dimension_array.
 */
#include "runtime/dyn_array.h"

void dimension_number_array(NumberArray& a, int d1, int d2, int d3, int d4) {
  dimension_array(a, d1, d2, d3, d4);
}

void dimension_string_array(StringArray& a, int d1, int d2, int d3, int d4) {
  dimension_array(a, d1, d2, d3, d4);
}
