/*
 * Hashes and checks passwords with libsodium. The constructor starts the library and picks the
 * cost of new hashes; each hash carries its own salt and cost, so verify() needs neither from the
 * object.
 */
#include "app/password_hash.h"

#include <sodium.h>

#include <stdexcept>

PasswordHasher::PasswordHasher(Cost cost)
{
    // A negative result is the only failure; a repeated start returns 1 and is fine.
    if (sodium_init() < 0)
        throw std::runtime_error("The password library could not start.");
    if (cost == Cost::Interactive) {
        ops_limit_ = crypto_pwhash_OPSLIMIT_INTERACTIVE;
        mem_limit_ = crypto_pwhash_MEMLIMIT_INTERACTIVE;
    } else {
        ops_limit_ = crypto_pwhash_OPSLIMIT_MIN;
        mem_limit_ = crypto_pwhash_MEMLIMIT_MIN;
    }
}

std::string PasswordHasher::hash(std::string_view password) const
{
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, password.data(), password.size(), ops_limit_, mem_limit_,
            crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("The password could not be hashed (out of memory).");
    return out;
}

bool PasswordHasher::verify(std::string_view stored_hash, std::string_view password) const
{
    // The view need not end in a NUL, which the library requires, so it is copied.
    const std::string stored(stored_hash);
    return crypto_pwhash_str_verify(stored.c_str(), password.data(), password.size()) == 0;
}

bool PasswordHasher::is_hash(std::string_view stored)
{
    return stored.starts_with("$argon2id$");
}
