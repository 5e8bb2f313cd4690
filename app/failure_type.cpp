/*
 * Names the dynamic type of an exception, demangled where the GNU C++ ABI is at hand.
 */
#include "app/failure_type.h"

#include <typeinfo>
#if defined(__GNUG__)
#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#endif

std::string failure_type_name(const std::exception& failure)
{
    const char* name = typeid(failure).name();
#if defined(__GNUG__)
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so free must release it.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    if (status == 0 && readable)
        return readable.get();
#endif
    return name;
}
