#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "tests/common/DataFolder.h"
#include "tests/common/LogCapture.h"

// Each test gets its own data folder, not yet made, inside a temporary folder that goes with the test,
// and the log captured.
class DataFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        data_.Enter();
        log = std::make_unique<testcommon::LogCapture>();
    }
    void TearDown() override {
        log.reset();
        testcommon::DataFolder::Leave();
    }
    bool LoggedContaining(std::string_view part) const { return log->Contains(part); }

  private:
    testcommon::DataFolder data_{"mirelund-test"};

  protected:
    const std::filesystem::path folder = data_.path();
    std::unique_ptr<testcommon::LogCapture> log;
};
