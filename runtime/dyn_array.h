#pragma once
#include <cstddef>
#include <memory>
#include <new>
#include "runtime/number.h"
#include "runtime/program_end.h"
#include "runtime/text_string.h"

// The runtime's dynamic array, one layout for every element type. The game's arrays
// are one-dimensional: size1 is the element count.
template <class T>
struct DynArray {
  std::unique_ptr<T[]> elements;
  int mult1 = 0;
  int mult2 = 0;
  int mult3 = 0;
  int size1 = 0;
  int size2 = 0;
  int size3 = 0;
  int size4 = 0;
  int dims = 0;
  int capacity = 0;
};

using NumberArray = DynArray<Number>;
using StringArray = DynArray<TextString>;

// Slots of a block for count elements: count rounded down to a multiple of 64, plus 64.
inline int block_slots(int count) { return count / 64 * 64 + 64; }

// Takes a new block of value-initialised elements for count elements; ends the program
// with exit code 7 when none can be had.
template <class T>
std::unique_ptr<T[]> take_block(int slots) {
  std::unique_ptr<T[]> block(new (std::nothrow) T[static_cast<std::size_t>(slots)]());
  if (!block) fatal_error(exit_out_of_memory);
  return block;
}

// Gives the array a new, zeroed block and the header for sizes d1..d4; the old
// contents are dropped.
template <class T>
void dimension_array(DynArray<T>& a, int d1, int d2, int d3, int d4) {
  const int first = d1 > 0 ? d1 : 0;
  const long long count = static_cast<long long>(first) * (d2 > 1 ? d2 : 1) * (d3 > 1 ? d3 : 1) *
                          (d4 > 1 ? d4 : 1);
  if (count > (1 << 24)) fatal_error(exit_out_of_memory);
  const int slots = block_slots(static_cast<int>(count));
  a.elements = take_block<T>(slots);
  a.capacity = slots;
  a.size1 = a.mult1 = first;
  a.size2 = d2;
  a.size3 = d3;
  a.size4 = d4;
  a.mult2 = first * d2;
  a.mult3 = first * d2 * d3;
  a.dims = d4 != 0 ? 4 : d3 != 0 ? 3 : d2 != 0 ? 2 : d1 >= 1 ? 1 : 0;
}

// The bounds check of every element access: a negative index counts from the end once;
// an index still out of range, or an array without a block, ends the program (code 9).
template <class T>
T& element(DynArray<T>& a, int index) {
  if (index < 0) index += a.size1;
  if (index < 0 || !a.elements || index >= a.size1) fatal_error(exit_bad_index);
  return a.elements[static_cast<std::size_t>(index)];
}

// The same with a Number index, truncated toward zero first (2.9 gives 2, -1.5 gives -1).
template <class T>
T& element(DynArray<T>& a, Number index) {
  return element(a, to_int(index));
}

// Every index type other than int and Number would be ambiguous; name it.
template <class T, class I>
T& element(DynArray<T>&, I) = delete;

void dimension_number_array(NumberArray& a, int d1, int d2, int d3, int d4);
void dimension_string_array(StringArray& a, int d1, int d2, int d3, int d4);
