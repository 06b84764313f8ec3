#pragma once
#include <gtest/gtest.h>
#include <string>

// Names each row of a parameterised table after its `name` member, so the test
// output says which row failed.
inline constexpr auto case_name = [](const auto& row) { return std::string(row.param.name); };
