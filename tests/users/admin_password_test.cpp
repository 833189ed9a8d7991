// The administrator password is kept as a salted slow hash and compared by hash.

#include "users/admin_password.h"

#include <gtest/gtest.h>
#include <string>

#include "installed_store.h"
#include "users/text_scrambler.h"

namespace {

using storetest::StoreFolder;

class AdminPassword : public StoreFolder {};

// Case, one character fewer or more, empty, and a leading space all fail.
TEST_F(AdminPassword, OnlyTheExactPasswordMatches) {
  createUsersFile("Admin", "Secret-123");
  EXPECT_TRUE(isAdminPassword("Secret-123"));
  for (const char* wrong : {"secret-123", "Secret-12", "Secret-1234", "", " Secret-123"}) {
    EXPECT_FALSE(isAdminPassword(wrong)) << wrong;
  }
}

TEST_F(AdminPassword, SurvivesTheFilesAndIsNotStoredInTheClearNorScrambled) {
  const std::string password = "Tulvermack";
  createUsersFile("Admin", password);
  // The hash is kept in the user name field of the password slot: 40 characters, holding neither
  // the password nor its scrambled text.
  const std::string field = textOf(UsersTable[AdminPasswordSlot].UserName);
  EXPECT_EQ(field.size(), 40u);
  EXPECT_EQ(field.find(password), std::string::npos);
  EXPECT_EQ(field.find(scrambleText(password)), std::string::npos);
  // Clearing the slot and reloading shows the hash comes back from the file.
  UsersTable[AdminPasswordSlot] = {};
  loadUsersFile();
  EXPECT_TRUE(isAdminPassword(password));
}

// Creating twice with the same password gives a different field each time, yet both still match.
TEST_F(AdminPassword, EveryInstallationGetsItsOwnSalt) {
  createUsersFile("Admin", "same-password");
  const std::string first = textOf(UsersTable[AdminPasswordSlot].UserName);
  createUsersFile("Admin", "same-password");
  EXPECT_NE(textOf(UsersTable[AdminPasswordSlot].UserName), first);
  EXPECT_TRUE(isAdminPassword("same-password"));
}

// Only the whole password matches, not the first 40 characters that would fill the field.
TEST_F(AdminPassword, PasswordsLongerThanTheFieldStillWork) {
  const std::string longPassword(120, 'p');
  createUsersFile("Admin", longPassword);
  EXPECT_TRUE(isAdminPassword(longPassword));
  EXPECT_FALSE(isAdminPassword(longPassword.substr(0, 40)));
}

TEST_F(AdminPassword, TheBuiltInDefaultIsUsable) {
  ASSERT_GE(DefaultAdminPassword.size(), 5u);
  createUsersFile("Admin", std::string(DefaultAdminPassword));
  EXPECT_TRUE(isAdminPassword(DefaultAdminPassword));
}

// An empty field, or a scrambled plain text, is no hash, so nothing matches it, not even the empty
// password.
TEST_F(AdminPassword, AFieldWithoutAHashMatchesNothing) {
  setText(UsersTable[AdminPasswordSlot].UserName, "");
  EXPECT_FALSE(isAdminPassword(""));
  setText(UsersTable[AdminPasswordSlot].UserName, scrambleText("plain"));
  EXPECT_FALSE(isAdminPassword("plain"));
}

}  // namespace
