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
// Making the hash takes a fifth of a second on purpose; no salt or hash is stop 3253 (hint 3).
void setAdminPassword(std::string_view password);

// setAdminPassword in two halves, so that a new installation writes its files meanwhile: the start
// makes the hash on a thread of its own, touching no table; the finish waits for it and stores it
// (the same stop). A start joins a hash that was never finished; a program that ends waits for it.
void startHashingAdminPassword(std::string_view password);
void finishHashingAdminPassword();

// True when the entry is the stored administrator password (exact, case-sensitive).
bool isAdminPassword(std::string_view entry);
