// The host's stored login: what one run keeps in the writable folder, the next run reads back; the
// session token never reaches the file, and a damaged file or a logout leaves no login behind.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/ScratchFolder.h"
#include "host/StoredLogin.h"

namespace host_test {
namespace {

class StoredLoginFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.create("pellmoor-login-test-"));
        folder = scratch.path();
    }
    std::string fileText() const {
        std::ifstream file(host::StoredLogin(folder).path());
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    host::ScratchFolder scratch;  // gone with all it holds once the test ends
    std::string folder;
};

TEST_F(StoredLoginFile, KeepsWhoLoggedInAndHowButNeverTheToken) {
    platform::GamePotAccount account;
    account.loginType = platform::kLoginGoogle;
    account.memberId = "member-7";
    account.country = "JP";
    account.token = "secret-session-token";
    const host::StoredLogin store(folder);
    ASSERT_TRUE(store.save(account));

    const platform::GamePotAccount read = host::StoredLogin(folder).load();
    EXPECT_EQ(read.loginType, platform::kLoginGoogle);
    EXPECT_EQ(read.memberId, "member-7");
    EXPECT_EQ(read.country, "JP");
    EXPECT_TRUE(read.token.empty());
    EXPECT_EQ(fileText().find("secret-session-token"), std::string::npos);
    struct stat status {};
    ASSERT_EQ(stat(store.path().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(StoredLoginFile, ALoggedOutAccountRemovesTheFile) {
    platform::GamePotAccount account;
    account.loginType = platform::kLoginGuest;
    const host::StoredLogin store(folder);
    ASSERT_TRUE(store.save(account));
    ASSERT_TRUE(std::filesystem::exists(store.path()));
    account.loginType = platform::kLoginNone;
    EXPECT_TRUE(store.save(account));
    EXPECT_FALSE(std::filesystem::exists(store.path()));
    EXPECT_EQ(store.load().loginType, platform::kLoginNone);
}

TEST_F(StoredLoginFile, ADamagedFileGivesNoLogin) {
    const char* const contents[] = {"", "login_type 5\n", "login_type one\n", "member_id x\n", "login_type -1\n"};
    for (const char* content : contents) {
        SCOPED_TRACE(content);
        std::ofstream(host::StoredLogin(folder).path(), std::ios::trunc) << content;
        EXPECT_EQ(host::StoredLogin(folder).load().loginType, platform::kLoginNone);
    }
}

}  // namespace
}  // namespace host_test
