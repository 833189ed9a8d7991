#include "users/admin_password.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <string>
#include <thread>

#include "frame/fatal_stop.h"
#include "users/user_records.h"

#ifndef ZELVARO_DEFAULT_ADMIN_PASSWORD
#error "ZELVARO_DEFAULT_ADMIN_PASSWORD must be defined by the build"
#endif

const std::string_view DefaultAdminPassword = ZELVARO_DEFAULT_ADMIN_PASSWORD;

namespace {

constexpr std::size_t SaltBytes = 16;
constexpr std::size_t KeyBytes = 24;
constexpr int Iterations = 600000;
static_assert(SaltBytes + KeyBytes == MaximumNameLength, "salt and key fill the name field of slot 10");

// Stop raised when no salt or hash can be made while a new installation is created.
constexpr int32_t CreateWriteStop = 3253;

bool deriveKey(std::string_view password, const uint8_t* salt, std::array<uint8_t, KeyBytes>& key) {
  return PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt, SaltBytes, Iterations,
                           EVP_sha256(), KeyBytes, key.data()) == 1;
}

using PasswordField = std::array<uint8_t, SaltBytes + KeyBytes>;

// The name field of slot 10 for the password: a new random salt and the key derived with it.
bool makePasswordField(std::string_view password, PasswordField& field) {
  std::array<uint8_t, KeyBytes> key {};
  if (RAND_bytes(field.data(), SaltBytes) != 1 || !deriveKey(password, field.data(), key)) return false;
  std::copy(key.begin(), key.end(), field.begin() + SaltBytes);
  OPENSSL_cleanse(key.data(), key.size());
  return true;
}

void storePasswordField(const PasswordField& field) {
  setText(UsersTable[AdminPasswordSlot].UserName,
          std::string_view(reinterpret_cast<const char*>(field.data()), field.size()));
}

// The hash made on a thread of its own (startHashingAdminPassword). Only that thread touches the
// field and the result until it is joined.
std::thread Hashing;
PasswordField HashedField {};
bool HashingSucceeded = false;

void joinHashing() {
  if (Hashing.joinable()) Hashing.join();
}

}  // namespace

void setAdminPassword(std::string_view password) {
  PasswordField field {};
  if (!makePasswordField(password, field)) stopProgram(3, CreateWriteStop);
  storePasswordField(field);
}

void startHashingAdminPassword(std::string_view password) {
  joinHashing();
  // A program that ends while the hash is made (a fatal stop meanwhile) waits for it before the
  // library's own clean-up at the end runs: that clean-up was registered when the library was set
  // up, so the wait is registered after it and runs before it.
  static const bool joinedAtExit = OPENSSL_init_crypto(0, nullptr) == 1 && std::atexit(joinHashing) == 0;
  static_cast<void>(joinedAtExit);
  HashingSucceeded = false;
  Hashing = std::thread([entry = std::string(password)] { HashingSucceeded = makePasswordField(entry, HashedField); });
}

void finishHashingAdminPassword() {
  joinHashing();
  if (!HashingSucceeded) stopProgram(3, CreateWriteStop);
  storePasswordField(HashedField);
}

bool isAdminPassword(std::string_view entry) {
  const ShortText<MaximumNameLength>& stored = UsersTable[AdminPasswordSlot].UserName;
  if (stored.Length != SaltBytes + KeyBytes) return false;
  const auto* salt = reinterpret_cast<const uint8_t*>(stored.Chars.data());
  std::array<uint8_t, KeyBytes> key {};
  if (!deriveKey(entry, salt, key)) return false;
  const bool equal = CRYPTO_memcmp(key.data(), salt + SaltBytes, KeyBytes) == 0;
  OPENSSL_cleanse(key.data(), key.size());
  return equal;
}
