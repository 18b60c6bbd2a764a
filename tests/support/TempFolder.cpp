#include "tests/support/TempFolder.h"

#include <stdlib.h>

#include <cctype>
#include <cerrno>
#include <system_error>

#include <gtest/gtest.h>

namespace quell::testing {

namespace {

// "Suite.Name" of the running test, in characters any file system takes.
std::string TestLabel() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string label = info ? std::string(info->test_suite_name()) + "." + info->name() : "outside-a-test";
    for (char& c : label) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') c = '_';
    }
    // Names made by parameterised tests can grow long; the random part keeps it unique anyway.
    if (label.size() > 120) label.resize(120);
    return label;
}

}  // namespace

TempFolder::TempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("quell-" + TestLabel() + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) {
        throw std::filesystem::filesystem_error("cannot make a temporary folder", pattern,
                                                std::error_code(errno, std::generic_category()));
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace quell::testing
