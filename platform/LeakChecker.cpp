/*
 * Wraps LeakSanitizer's interface when the build has AddressSanitizer, and otherwise compiles to
 * stubs that report no checker and no leaks.
 */
#include "platform/LeakChecker.h"

#if defined(__SANITIZE_ADDRESS__)
#define QUENBRAK_LEAK_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang answers through __has_feature; GCC defines the macro tested above.
#define QUENBRAK_LEAK_CHECKER 1
#endif
#endif

#ifdef QUENBRAK_LEAK_CHECKER
#include <sanitizer/lsan_interface.h>
#endif

namespace platform {

#ifdef QUENBRAK_LEAK_CHECKER

bool LeakChecker::present()
{
    return true;
}

void LeakChecker::keepUntilExit(const void* object)
{
    if (object != nullptr) {
        __lsan_ignore_object(object);
    }
}

bool LeakChecker::leaksFound()
{
    // The recoverable check lets the process go on and may be repeated.
    return __lsan_do_recoverable_leak_check() != 0;
}

#else

bool LeakChecker::present()
{
    return false;
}

void LeakChecker::keepUntilExit(const void*)
{
}

bool LeakChecker::leaksFound()
{
    return false;
}

#endif

}
