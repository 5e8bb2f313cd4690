#pragma once

#include <string>
#include <string_view>

// Argon2id password hashes (libsodium). A stored hash starts with "$argon2id$", which tells
// it apart from a password not yet hashed.
class PasswordHasher {
public:
    enum class Cost { Interactive, Minimum };
    explicit PasswordHasher(Cost cost = Cost::Interactive);

    std::string hash(std::string_view password) const;
    bool verify(std::string_view stored_hash, std::string_view password) const;
    static bool is_hash(std::string_view stored);

private:
    unsigned long long ops_limit_;
    std::size_t mem_limit_;
};
