#pragma once

#include <cstdio>
#include <string>

// A number as five digits with leading zeros, for generated sort names and phones.
inline std::string five_digits(int n)
{
    char text[16];
    std::snprintf(text, sizeof text, "%05d", n);
    return text;
}
