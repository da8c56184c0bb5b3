/*
 * Names each instance of a parameterised test after its parameter's `name`
 * field: INSTANTIATE_TEST_SUITE_P(Suite, Test, ValuesIn(kCases), ParamName()).
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

struct ParamName {
  template <typename Param>
  std::string operator()(const testing::TestParamInfo<Param>& instance) const {
    return instance.param.name;
  }
};
