/*
 * Checks the dynamic arrays. Dimensioning fills the header fields and zeroes or empties every
 * element. element() then reaches one element by an int or a Number index. A negative index counts
 * back from the end once, and a Number index is first truncated toward zero. Any index still
 * outside the array, or any index into an array with no elements, ends the program with code 9;
 * exit_code_of reports -1 for a call that returned. Writes through element() change the stored
 * element in place.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include "runtime/dyn_array.h"
#include "tests/runtime/runtime_fixture.h"

namespace {

using DynArrayTest = RuntimeTest;

// Five numbers 10, 11, 12, 13, 14.
NumberArray five_numbers() {
  NumberArray a;
  dimension_number_array(a, 5, 0, 0, 0);
  // Element i holds 10 + i, so a value read back shows which index was reached: 12 means index 2.
  for (int i = 0; i < 5; ++i) element(a, i) = static_cast<Number>(10 + i);
  return a;
}

TEST_F(DynArrayTest, DimensionGivesZeroedOneDimensionalArrays) {
  NumberArray numbers;
  dimension_number_array(numbers, 6, 0, 0, 0);
  StringArray names;
  dimension_string_array(names, 6, 0, 0, 0);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(element(numbers, i), 0);
    EXPECT_EQ(element(names, i).text, "");
  }
  for (const auto& header :
       {std::array{numbers.size1, numbers.mult1, numbers.dims, numbers.capacity},
        std::array{names.size1, names.mult1, names.dims, names.capacity}}) {
    // Six elements in one dimension give mult1 equal to size1, a dims of 1 and a capacity of 64.
    EXPECT_EQ(header, (std::array{6, 6, 1, 64}));
  }
  EXPECT_EQ(numbers.size2 + numbers.size3 + numbers.size4 + numbers.mult2 + numbers.mult3, 0);
}

TEST_F(DynArrayTest, DimensionAgainDropsTheOldContents) {
  StringArray names;
  dimension_string_array(names, 2, 0, 0, 0);
  element(names, 1).text = "KFC";
  // Redimensioning to 70 elements empties element 1 and raises the capacity from 64 to 128.
  dimension_string_array(names, 70, 0, 0, 0);
  EXPECT_EQ(element(names, 1).text, "");
  EXPECT_EQ(names.capacity, 128);
}

TEST_F(DynArrayTest, DimensionSetsTheHeaderOfEveryShape) {
  struct Case {
    int d1, d2, d3, d4;
    int size1, mult2, mult3, dims, capacity;
  };
  // The capacities expected here are the next multiple of 64 above the element count: 63 gives 64,
  // while 64 and 3·4·5·2 = 120 give 128. A zero or negative first size gives no dimension at all.
  // {2,0,0,7} counts four dimensions even though mult2 = 2·0 = 0.
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0, 0, 0, 64},    {-3, 0, 0, 0, 0, 0, 0, 0, 64},
      {1, 0, 0, 0, 1, 0, 0, 1, 64},    {63, 0, 0, 0, 63, 0, 0, 1, 64},
      {64, 0, 0, 0, 64, 0, 0, 1, 128}, {3, 4, 0, 0, 3, 12, 0, 2, 64},
      {3, 4, 5, 0, 3, 12, 60, 3, 64},  {3, 4, 5, 2, 3, 12, 60, 4, 128},
      {2, 0, 0, 7, 2, 0, 0, 4, 64},
  };
  for (const Case& c : cases) {
    NumberArray a;
    dimension_number_array(a, c.d1, c.d2, c.d3, c.d4);
    EXPECT_EQ(
        (std::array{a.size1, a.mult1, a.size2, a.size3, a.size4, a.mult2, a.mult3, a.dims,
                    a.capacity}),
        (std::array{c.size1, c.size1, c.d2, c.d3, c.d4, c.mult2, c.mult3, c.dims, c.capacity}))
        << c.d1 << " " << c.d2 << " " << c.d3 << " " << c.d4;
  }
}

TEST_F(DynArrayTest, IntIndexesCountFromTheEndOnceThenEndTheProgram) {
  struct Case {
    int index;
    int exit_code;  // -1: the access returned
    Number value;
  };
  // With five elements, -1 reaches index 4 (value 14) and -5 reaches index 0 (value 10). -6 is
  // counted back only once, to -1, so it ends the program just as 5 does.
  const Case cases[] = {
      {0, -1, 10}, {4, -1, 14}, {-1, -1, 14}, {-5, -1, 10},
      {5, 9, 0},   {-6, 9, 0},  {1000, 9, 0}, {std::numeric_limits<int>::min(), 9, 0},
  };
  for (const Case& c : cases) {
    NumberArray a = five_numbers();
    Number got = 0;
    EXPECT_EQ(exit_code_of([&] { got = element(a, c.index); }), c.exit_code) << "index " << c.index;
    EXPECT_EQ(got, c.value) << "index " << c.index;
  }
}

TEST_F(DynArrayTest, NumberIndexesTruncateTowardZeroFirst) {
  struct Case {
    Number index;
    int exit_code;
    Number value;
  };
  // 2.9 truncates to 2 (value 12). -0.5 truncates to 0, the first element, and -1.5 to -1, the
  // last. -6.5 truncates to -6, one past the start. NaN, the infinities and ±1e10 reach no index
  // at all.
  const Case cases[] = {
      {2.9f, -1, 12},
      {-0.5f, -1, 10},
      {-1.5f, -1, 14},
      {4.99f, -1, 14},
      {-5.9f, -1, 10},
      {5, 9, 0},
      {-6.5f, 9, 0},
      {1e10f, 9, 0},
      {-1e10f, 9, 0},
      {std::numeric_limits<Number>::quiet_NaN(), 9, 0},
      {std::numeric_limits<Number>::infinity(), 9, 0},
  };
  for (const Case& c : cases) {
    NumberArray a = five_numbers();
    Number got = 0;
    EXPECT_EQ(exit_code_of([&] { got = element(a, c.index); }), c.exit_code) << "index " << c.index;
    EXPECT_EQ(got, c.value) << "index " << c.index;
  }
}

TEST_F(DynArrayTest, AnArrayWithoutElementsEndsTheProgramAtAnyIndex) {
  // An array never dimensioned and one dimensioned with no elements fail alike at 0, -1 and 1.
  NumberArray never_dimensioned;
  NumberArray dimensioned_empty;
  dimension_number_array(dimensioned_empty, 0, 0, 0, 0);
  StringArray never_dimensioned_names;
  for (const int index : {0, -1, 1}) {
    EXPECT_EQ(exit_code_of([&] { element(never_dimensioned, index); }), 9) << index;
    EXPECT_EQ(exit_code_of([&] { element(dimensioned_empty, index); }), 9) << index;
    EXPECT_EQ(exit_code_of([&] { element(never_dimensioned_names, index); }), 9) << index;
  }
}

TEST_F(DynArrayTest, WritesGoToTheElementInPlace) {
  NumberArray a = five_numbers();
  // -1.5 truncates to -1, which is the last element, index 4; element 1 goes from 11 to 12 through
  // +=.
  element(a, static_cast<Number>(-1.5)) = 99;
  element(a, 1) += 1;
  EXPECT_EQ(a.elements[4], 99);
  EXPECT_EQ(a.elements[1], 12);
  EXPECT_EQ(a.elements[0], 10);
}

}  // namespace
