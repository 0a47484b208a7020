#pragma once
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <string>

// A save folder of the running test's own, for SaveSystem::Configure: by process and test, so
// that what one test saves never reaches another, whether it runs after it or at the same time.
// Declare it before the Runtime: it is gone after it, since the Runtime's end may still write.
struct TestSaveFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path() / Name();

    TestSaveFolder() { std::filesystem::remove_all(path); }
    ~TestSaveFolder() { std::filesystem::remove_all(path); }
    TestSaveFolder(const TestSaveFolder&) = delete;
    TestSaveFolder& operator=(const TestSaveFolder&) = delete;

    operator const std::filesystem::path&() const { return path; }

private:
    static std::string Name() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "kv_saves_" + std::to_string(::getpid());
        if (info) name += std::string("_") + info->test_suite_name() + "." + info->name();
        std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests are named "Suite/Name/0"
        return name;
    }
};
