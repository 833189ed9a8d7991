#pragma once
// The administrator password, which guards the deletion of users. The users file keeps only a
// salted PBKDF2-HMAC-SHA256 hash of it in the name field of slot 10 (length 40: 16 bytes of salt,
// then 24 bytes of derived key); a typed password is compared by hash.

#include <string>
#include <string_view>

// The password a new installation gets when the administrator leaves the field empty; set by the
// build (CMake cache variable ZELVARO_DEFAULT_ADMIN_PASSWORD).
extern const std::string_view DefaultAdminPassword;

// Stores the hash of the password with a new random salt in UsersTable slot 10 (memory only).
void setAdminPassword(std::string_view password);

// True when the entry is the stored administrator password (exact, case-sensitive).
bool isAdminPassword(std::string_view entry);
