#pragma once

#include <exception>
#include <string>

// The readable name of a failure's type, as a trace shows it (StoreFailure, std::runtime_error).
std::string failure_type_name(const std::exception& failure);
