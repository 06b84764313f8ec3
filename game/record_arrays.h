#pragma once
#include <algorithm>
#include "game/records.h"
#include "runtime/dyn_array.h"
#include "runtime/program_end.h"

// The operations over the game's record arrays: one family, the same for every record
// type. Records are appended at the end; a delete moves the later records down one
// place. Every slot past the count holds a zeroed record.

// Keeps the first records. An array resized to no records keeps its block (and its
// capacity) until the next resize. A block whose capacity already fits the new count
// is kept and its freed slots zeroed, instead of taking a new one for every change:
// the sizes, the capacity and the zeroed slots are the same either way.
template <class T>
void resize_records(DynArray<T>& a, int d1, int d2, int d3, int d4) {
  if (d1 < 1) {
    a.size1 = a.size2 = a.size3 = a.size4 = 0;
    a.mult1 = a.mult2 = a.mult3 = 0;
    a.dims = 0;
    return;
  }
  if (a.elements && d2 == 0 && d3 == 0 && d4 == 0 && block_slots(d1) == a.capacity) {
    const int kept = a.dims > 0 ? a.size1 : 0;
    std::fill(a.elements.get() + std::min(kept, d1), a.elements.get() + a.capacity, T{});
    a.size1 = a.mult1 = d1;
    a.size2 = a.size3 = a.size4 = 0;
    a.mult2 = a.mult3 = 0;
    a.dims = 1;
    return;
  }
  DynArray<T> grown;
  dimension_array(grown, d1, d2, d3, d4);
  if (a.dims > 0) {
    for (int i = 0; i < std::min(a.size1, d1); ++i) element(grown, i) = element(a, i);
  }
  a = std::move(grown);
}

// The record comes by value: it may live in the block that the resize replaces.
template <class T>
void append_record(DynArray<T>& a, T record) {
  if (a.size2 != 0) fatal_error(exit_bad_delete);
  resize_records(a, a.size1 + 1, 0, 0, 0);
  element(a, a.size1 - 1) = record;
}

template <class T>
void delete_record(DynArray<T>& a, int index) {
  if (index < 0) index += a.size1;
  if (index < 0 || index >= a.size1) fatal_error(exit_bad_delete);
  // The later records move down one place together, in order; the first place they
  // move into passes the bounds check like any element.
  if (index < a.size1 - 1) {
    T* const at = &element(a, index);
    std::move(at + 1, at + (a.size1 - index), at);
  }
  resize_records(a, a.size1 - 1, a.size2, a.size3, a.size4);
}

// The members of the family by record type that the game calls.
inline void append_ball(DynArray<Ball>& a, Ball r) { append_record(a, r); }
inline void delete_ball(DynArray<Ball>& a, int index) { delete_record(a, index); }

inline void append_spark(DynArray<Spark>& a, Spark r) { append_record(a, r); }
inline void delete_spark(DynArray<Spark>& a, int index) { delete_record(a, index); }

inline void append_floating_number(DynArray<FloatingNumber>& a, FloatingNumber r) { append_record(a, r); }
inline void delete_floating_number(DynArray<FloatingNumber>& a, int index) { delete_record(a, index); }
