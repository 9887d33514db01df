/*
 * Checks which folder DataDirectory::Resolve picks and that it creates it. An explicit override
 * comes first, then XDG_DATA_HOME, then HOME. Each test points the environment into a temporary
 * root of its own; the variables are restored when the test body ends, before the fixture deletes
 * the root.
 */
#include "engine/device/DataDirectory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>

namespace eh {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    // A null value unsets the variable. The name is kept as a pointer, so it must outlive this
    // object; string literals do.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    // Empty when the variable was not set, which differs from being set to an empty string.
    std::optional<std::string> old_;
};

class DataDirectoryTest : public ::testing::Test {
protected:
    // The process id keeps test programs running at the same time out of each other's folders.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("eh-data-" + std::to_string(getpid()));
    void TearDown() override { std::filesystem::remove_all(root); }
};

TEST_F(DataDirectoryTest, TheOverrideWinsAndIsCreated) {
    ScopedEnvironment xdg("XDG_DATA_HOME", (root / "xdg").c_str());
    const auto folder = DataDirectory::Resolve((root / "given/deeper").string());
    EXPECT_EQ(folder, root / "given/deeper");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(DataDirectoryTest, FollowsXdgDataHomeThenHome) {
    {
        ScopedEnvironment xdg("XDG_DATA_HOME", (root / "xdg").c_str());
        EXPECT_EQ(DataDirectory::Resolve(), root / "xdg/emberhold");
    }
    // A relative XDG_DATA_HOME is passed over, so the result comes from HOME with .local/share
    // added.
    ScopedEnvironment relative("XDG_DATA_HOME", "relative/path");
    ScopedEnvironment home("HOME", (root / "home").c_str());
    EXPECT_EQ(DataDirectory::Resolve(), root / "home/.local/share/emberhold");
    EXPECT_TRUE(std::filesystem::is_directory(root / "home/.local/share/emberhold"));
}

TEST_F(DataDirectoryTest, AFolderThatCannotBeMadeIsAnError) {
    std::filesystem::create_directories(root);
    // The temporary stream closes at the end of this statement, leaving a regular file where the
    // next line needs a parent folder.
    std::ofstream(root / "file") << "x";
    EXPECT_THROW(DataDirectory::Resolve((root / "file/sub").string()), std::runtime_error);
}

}  // namespace
}  // namespace eh
