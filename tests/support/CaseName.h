#pragma once
// Names the cases of a parameterised suite by their `name`, so test lists and filters read as words.
#include <gtest/gtest.h>

#include <string>

namespace testkit {

struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

}  // namespace testkit
