/*
 * Tests the growable record arrays through append_spark, delete_spark, element and
 * dimension_array. Capacity follows the count in blocks of 64 records, slots past the count are
 * kept zeroed, a delete shifts the later records down in order, a refused delete ends the program
 * with code 8 and a bad element index with code 9. The helpers build arrays whose record i has x =
 * i, so xs_of reads the order back as a list of ints.
 */
#include <gtest/gtest.h>
#include <vector>
#include "game/record_arrays.h"
#include "tests/game/game_fixture.h"

namespace {

using RecordArrays = GameTest;

Spark spark_with_x(int x) {
  Spark s{};
  s.x = static_cast<Number>(x);
  // A nonzero alpha keeps even record 0 (x = 0) from looking like a zeroed slot, so
  // slots_past_count_are_zero catches a record left behind.
  s.alpha = 1;
  return s;
}

DynArray<Spark> sparks_numbered(int count) {
  DynArray<Spark> a;
  for (int i = 0; i < count; ++i) append_spark(a, spark_with_x(i));
  return a;
}

std::vector<int> xs_of(DynArray<Spark>& a) {
  std::vector<int> xs;
  for (int i = 0; i < a.size1; ++i) xs.push_back(to_int(element(a, i).x));
  return xs;
}

std::vector<int> range(int from, int to) {
  std::vector<int> v;
  for (int i = from; i < to; ++i) v.push_back(i);
  return v;
}

// Every slot past the count holds a zeroed record.
bool slots_past_count_are_zero(const DynArray<Spark>& a) {
  // Reads the raw block from the count up to the capacity, past what element would allow.
  for (int i = a.size1; i < a.capacity; ++i) {
    const Spark& s = a.elements[static_cast<std::size_t>(i)];
    if (s.x != 0 || s.y != 0 || s.speed != 0 || s.alpha != 0 || s.fade != 0 || s.colour != 0 ||
        s.direction != 0)
      return false;
  }
  return true;
}

TEST_F(RecordArrays, CapacityFollowsTheCountInBlocksOfSixtyFour) {
  struct Case {
    int count;
    int capacity;
  } cases[] = {{1, 64}, {63, 64}, {64, 128}, {127, 128}, {128, 192}};
  for (const Case& c : cases) {
    DynArray<Spark> a = sparks_numbered(c.count);
    EXPECT_EQ(a.size1, c.count);
    EXPECT_EQ(a.mult1, c.count);
    EXPECT_EQ(a.dims, 1);
    EXPECT_EQ(a.size2, 0);
    EXPECT_EQ(a.capacity, c.capacity) << c.count << " records";
    EXPECT_EQ(xs_of(a), range(0, c.count));
    EXPECT_TRUE(slots_past_count_are_zero(a));
  }
}

TEST_F(RecordArrays, TheSixtyFourthRecordMovesToABiggerBlockInOrder) {
  DynArray<Spark> a = sparks_numbered(63);
  append_spark(a, spark_with_x(63));
  EXPECT_EQ(a.capacity, 128);
  EXPECT_EQ(xs_of(a), range(0, 64));
  // Back to 63 records, the block shrinks to 64 again, and the records keep their order.
  delete_spark(a, 0);
  EXPECT_EQ(a.capacity, 64);
  EXPECT_EQ(xs_of(a), range(1, 64));
  EXPECT_TRUE(slots_past_count_are_zero(a));
}

TEST_F(RecordArrays, DeletingTheOnlyRecordKeepsTheBlockUntilTheNextAppend) {
  DynArray<Spark> a = sparks_numbered(1);
  delete_spark(a, 0);
  EXPECT_EQ(a.size1, 0);
  EXPECT_EQ(a.dims, 0);
  EXPECT_EQ(a.capacity, 64);
  EXPECT_NE(a.elements, nullptr);
  // With dims at 0 the array counts as empty: element 0 ends the program even though the block is
  // still there.
  EXPECT_EQ(exit_code_of([&] { element(a, 0); }), 9);
  append_spark(a, spark_with_x(7));
  EXPECT_EQ(a.size1, 1);
  EXPECT_EQ(a.capacity, 64);
  EXPECT_EQ(xs_of(a), std::vector<int>{7});
  EXPECT_TRUE(slots_past_count_are_zero(a));
}

TEST_F(RecordArrays, DeleteCountsNegativeIndexesFromTheEndOnce) {
  struct Case {
    int index;
    // A negative index counts from the end only once: with 6 records -1 is 5 and -6 is 0, but -7
    // becomes -1 and is refused like 6 and 100.
    std::vector<int> left;  // empty: the program ends with code 8
  } cases[] = {
      {0, {1, 2, 3, 4, 5}}, {3, {0, 1, 2, 4, 5}}, {5, {0, 1, 2, 3, 4}}, {-1, {0, 1, 2, 3, 4}},
      {-6, {1, 2, 3, 4, 5}}, {-7, {}},           {6, {}},              {100, {}},
  };
  for (const Case& c : cases) {
    DynArray<Spark> a = sparks_numbered(6);
    const int code = exit_code_of([&] { delete_spark(a, c.index); });
    if (c.left.empty()) {
      EXPECT_EQ(code, 8) << "index " << c.index;
      EXPECT_EQ(xs_of(a), range(0, 6)) << "a refused delete changes nothing";
    } else {
      EXPECT_EQ(code, -1) << "index " << c.index;
      EXPECT_EQ(xs_of(a), c.left) << "index " << c.index;
      EXPECT_TRUE(slots_past_count_are_zero(a));
    }
  }
}

TEST_F(RecordArrays, AnyDeleteOnAnEmptyArrayEndsTheProgram) {
  DynArray<Spark> never_used;
  EXPECT_EQ(exit_code_of([&] { delete_spark(never_used, 0); }), 8);
  DynArray<Spark> emptied = sparks_numbered(1);
  delete_spark(emptied, 0);
  EXPECT_EQ(exit_code_of([&] { delete_spark(emptied, -1); }), 8);
}

TEST_F(RecordArrays, ElementAccessTruncatesNumberIndexesAndChecksBounds) {
  struct Case {
    Number index;
    int expected_x;  // -1: the program ends with code 9
  } cases[] = {
      {Number(0), 0},   {Number(2.9), 2}, {Number(-0.5), 0}, {Number(-1.5), 5}, {Number(-1), 5},
      {Number(-6), 0},  {Number(5.99), 5}, {Number(6), -1},  {Number(-7), -1},  {Number(1e12), -1},
  };
  DynArray<Spark> a = sparks_numbered(6);
  for (const Case& c : cases) {
    int x = -1;
    const int code = exit_code_of([&] { x = to_int(element(a, c.index).x); });
    if (c.expected_x < 0) {
      EXPECT_EQ(code, 9) << "index " << c.index;
    } else {
      EXPECT_EQ(code, -1) << "index " << c.index;
      EXPECT_EQ(x, c.expected_x) << "index " << c.index;
    }
  }
}

TEST_F(RecordArrays, ANeverUsedArrayHasNoElementsAndALoopVisitsNothing) {
  DynArray<Ball> never_used;
  EXPECT_EQ(exit_code_of([&] { element(never_used, 0); }), 9);
  EXPECT_EQ(exit_code_of([&] { element(never_used, -1); }), 9);
  int visited = 0;
  // size1 is 0 on a never used array, so the usual count loop runs no pass.
  for (int i = 0; i < never_used.size1; ++i) ++visited;
  EXPECT_EQ(visited, 0);
}

TEST_F(RecordArrays, AppendingToATwoDimensionalArrayEndsTheProgram) {
  DynArray<Spark> a;
  // Two dimensions of 2 by 3 give mult2 = 6; append only works on one dimension and ends the
  // program with code 8 here.
  dimension_array(a, 2, 3, 0, 0);
  EXPECT_EQ(a.dims, 2);
  EXPECT_EQ(a.mult2, 6);
  EXPECT_EQ(exit_code_of([&] { append_spark(a, spark_with_x(1)); }), 8);
}

TEST_F(RecordArrays, APassThatDeletesNeighboursVisitsEveryRecordOnce) {
  // Records 2 and 3 fade out in the same pass: both go, and 4 is still visited.
  DynArray<Spark> a = sparks_numbered(6);
  std::vector<int> visited;
  // i only moves on when nothing was deleted, because a delete shifts the next record into slot i;
  // x == 2 and x == 3 sit next to each other, so both go and 4 is still seen.
  for (int i = 0; i < a.size1;) {
    const int x = to_int(element(a, i).x);
    visited.push_back(x);
    if (x == 2 || x == 3) {
      delete_spark(a, i);
    } else {
      ++i;
    }
  }
  EXPECT_EQ(visited, range(0, 6));
  EXPECT_EQ(xs_of(a), (std::vector<int>{0, 1, 4, 5}));
}

TEST_F(RecordArrays, AnAppendedRecordMayComeFromTheSameArray) {
  DynArray<Spark> a = sparks_numbered(63);  // the next append takes a new block
  // The argument is a record of the old block while the append moves to a new one; record 63 must
  // still get x = 5.
  append_spark(a, element(a, 5));
  EXPECT_EQ(to_int(element(a, 63).x), 5);
}

TEST_F(RecordArrays, EmptyingByDeletingElementZeroKeepsTheOrderOfTheRest) {
  // 70 records span two blocks, so the shrink back to one block happens on the way down.
  DynArray<Spark> a = sparks_numbered(70);
  std::vector<int> seen;
  while (a.size1 > 0) {
    seen.push_back(to_int(element(a, 0).x));
    delete_spark(a, 0);
  }
  EXPECT_EQ(seen, range(0, 70));
  EXPECT_EQ(a.dims, 0);
}

}  // namespace
